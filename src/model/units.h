// Feet and inches: how lengths in feet or inches are split for the screen.
// Inches are never carried into the feet.
#pragma once

struct FeetInches {
    float feet = 0;    // whole feet
    float inches = 0;  // the rest, in inches
};

// Whole feet and the remaining inches of a length in feet (the inches are
// not rounded).
FeetInches split_feet_inches(float length_feet);

// The same with the inches cut to whole inches.
FeetInches split_feet_whole_inches(float length_feet);

// A length in inches, first stored in feet, then split.
FeetInches split_inches(float length_inches);

// x rounded to two decimals, exact halves upward.
float round_hundredths(float x);
