// The value of one figure of a design (a coil's turns, an outer leg's
// length) at which the design resonates at its design frequency, the rest
// of the design as designed: a search of its own beside the rescaling of
// the whole design.
#pragma once

#include <optional>
#include <string>

#include "model/antenna/antenna_model.h"
#include "nec/nec_engine.h"

// The figure cut to its resonant value, labelled as the answer labels it,
// or none when the search does not reach the design frequency within 0.05 %
// in six steps (or a run fails: then `error` says why). `resonance_mhz`
// is the resonance of the design as designed; each step's run is counted
// in `runs`.
std::optional<Figure> resonant_variable(const AntennaModel& model, const ModelVariable& variable,
                                        const ModelSettings& settings, double resonance_mhz, NecEngine& engine,
                                        std::string& error, int& runs);
