// The vertical's wires: the radiator up from its base, fed at the base,
// with the four radials the screen asks for at least, level at the base;
// over a perfect ground with no height given, a monopole on the ground
// without radials. The base is on the ground in free space and over a
// perfect ground, else at the height given or a tenth of a wave up.
#pragma once

#include "model/antenna/antenna_model.h"
#include "model/vertical/vertical.h"

// A quarter wave over radials is modelled as designed, and cut to a
// ground plane of quarter-wave radials with the radiator that resonates
// over them (a note when the screen's radials are shorter); a monopole on
// the perfect ground is cut to resonate by its height; a five-eighths wave
// is modelled bare, for the coil that cancels its reactance.
AntennaModel vertical_model(const VerticalDesign& design, const ModelSettings& settings);
