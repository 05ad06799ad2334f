// The wires of the designs with a length panel: the dipole and both zepps
// as one straight wire, the quad loop as a square. The lengths a rescaling
// changes are the panel's legs and total.
#pragma once

#include "model/antenna/antenna_model.h"
#include "model/wire/length_panel.h"

// One horizontal wire of the total length along y, fed at its centre.
AntennaModel centre_fed_wire_model(const PanelLengths& lengths, float frequency_mhz, ModelKind kind,
                                   const ModelSettings& settings);

// A square loop of four sides of the leg's length in the vertical y-z
// plane, standing on its bottom side and fed at the middle of it.
AntennaModel quad_loop_model(const PanelLengths& lengths, float frequency_mhz, const ModelSettings& settings);
