// The wire beam's wires: the driven element (leg A and leg B) along y, fed
// at its centre, and the director along y one spacing ahead of it (+x).
#pragma once

#include "model/antenna/antenna_model.h"
#include "model/wire/wire_beam.h"

AntennaModel wire_beam_model(const WireBeamLengths& lengths, float frequency_mhz, const ModelSettings& settings);
