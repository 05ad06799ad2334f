// A design's own warning that names lengths (a coil longer than its leg,
// radials shorter than a ground plane needs): its words around each
// length, with the lengths kept as numbers so the answer gives them in its
// own units.
#pragma once

#include <string>
#include <vector>

#include "model/units.h"

struct ModelNote {
    std::vector<std::string> words;  // before, between and after the lengths: one more than them
    std::vector<Quantity> lengths;   // in feet or inches, as the design keeps them
};

// The note with each length in feet and inches as a
// builder measures it (feet and inches to a tenth, a coil in inches to a
// hundredth): "the coil, 5.37 in long, ...". JSON gives this text.
std::string imperial_note_text(const ModelNote& note);
