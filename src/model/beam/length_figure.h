// How the beam designs show a length: whole feet through "###" and inches
// through "##.#", at two columns of one row, each part with a line break.
#pragma once

#include <string>
#include <vector>

#include "model/figure.h"
#include "model/units.h"

// Where a length's two parts stand.
struct LengthPlace {
    int row;
    int feet_column;
    int inches_column;
};

// The feet and the inches at their columns.
std::vector<FigurePart> length_parts(const LengthPlace& place, const FeetInches& length);

// A length figure of the beam screens: its label, the stored length and its
// unit, and the two parts at their place.
Figure length_figure(std::string label, float value, Unit unit, const LengthPlace& place,
                     const FeetInches& length);
