// The match of a model's feed impedance to its line: which of the matches
// of nec_match.h the load calls for, and each L network's SWR across a
// sweep of the same design, so the answer can say how wide the match is.
#pragma once

#include <span>

#include "nec/model_batch.h"
#include "nec/modelling.h"

// The load at the design frequency, whether it is the trimmed design's,
// and the sweep of that design the L networks' SWR is reckoned over (none
// for a design modelled at the design frequency alone). A loaded radiator
// is matched through the series coil that cancels its reactance: the coil
// to wind and the L networks of the resistance left.
ModelMatch model_match(NecImpedance load, bool trimmed, double z0_ohm, double design_mhz, double velocity_factor,
                       std::span<const Impedance> sweep, bool loaded_radiator);
