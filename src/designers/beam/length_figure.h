// How the beam designers show a length: whole feet through "###" and inches
// through "##.#", at two columns of one row, and the same figure as one text
// for the command-line report.
#pragma once

#include <string>

#include "model/units.h"

// Where a length's two parts stand.
struct LengthPlace {
    int row;
    int feet_column;
    int inches_column;
};

// Writes the feet and the inches at their columns, each with a line break.
void write_length(const LengthPlace& place, const FeetInches& length);

// The two parts as the screen shows them, joined by one blank.
std::string length_text(const FeetInches& length);
