// A length the modelling cuts a design's figure to: the figure rescaled by
// the scale at which the wires resonate, as a figure of its own, so the
// answer writes it (in imperial, metric and JSON) as it writes any figure.
#pragma once

#include "model/figure.h"

// The figure with its label and unit, its value times `scale` (a double,
// not stored as a float), and as its text the length in whole feet and
// inches to a tenth (a feet-and-inches figure or an inch length), or in
// feet to a hundredth (a decimal feet figure); a figure that is no length
// (a coil's turns) to a hundredth with its unit.
Figure cut_length(const Figure& length, double scale);
