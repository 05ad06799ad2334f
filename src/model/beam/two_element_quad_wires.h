// The cubical quad's wires: two square loops in planes parallel to y-z, the
// driven element in front (x = 0) and the reflector one spacing behind it,
// each a quarter of its loop's wire a side, both centred at one height (the
// larger reflector's bottom side at the base), fed at the middle of the
// driven element's bottom side. A rescaling (the lengths that resonate)
// trims the driven loop alone.
#pragma once

#include "model/antenna/antenna_model.h"
#include "model/beam/two_element_quad.h"

// The feed the screen draws: a 70-ohm line at the driven loop.
inline constexpr double kQuadFeedOhm = 70;

AntennaModel two_element_quad_model(const QuadFigures& figures, float frequency_mhz, const ModelSettings& settings);
