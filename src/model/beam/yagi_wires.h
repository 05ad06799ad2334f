// The Yagi's wires: the five elements along y, spaced along the boom (+x)
// from the reflector at the back, fed at the driven element's centre. The
// elements are aluminium tubing, 1 inch across below 50 MHz, 3/8 inch to
// 300 MHz and 3/16 inch above, unless --wire names another size (still
// aluminium: copper or another conductor only when --conductor names it).
// A rescaling trims the driven element alone.
#pragma once

#include "model/antenna/antenna_model.h"
#include "model/beam/yagi.h"

AntennaModel yagi_model(const YagiFigures& figures, float frequency_mhz, const ModelSettings& settings);
