// The vertical's wires: the radiator up from its base, fed at the base,
// with the four radials the screen asks for at least, level at the base;
// over a perfect ground with no height given, a monopole on the ground
// without radials. The base is on the ground in free space and over a
// perfect ground, else at the height given or a tenth of a wave up.
#pragma once

#include "model/antenna/antenna_model.h"
#include "model/vertical/vertical.h"

// A quarter wave is cut to resonate (its height, and its radials where it
// has them); a five-eighths wave is modelled bare, for the coil that
// cancels its reactance.
AntennaModel vertical_model(const VerticalDesign& design, const ModelSettings& settings);
