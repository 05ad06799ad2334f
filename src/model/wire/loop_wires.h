// The delta loop's wires: a triangle of three equal legs standing on its
// point in the vertical y-z plane, fed at that point on a short segment of
// its own centred on it. (The quad loop is
// length_panel_wires.h's square.)
#pragma once

#include "model/antenna/antenna_model.h"
#include "model/wire/loop.h"

AntennaModel delta_loop_model(const DeltaLoopLengths& lengths, float frequency_mhz, const ModelSettings& settings);
