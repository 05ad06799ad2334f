// The match to the line as the answer gives it: a line naming the load and
// the line, then one line a match (the quarter-wave section, each L network
// with the SWR under 2 after it, the balun, the series coil to wind), and
// the "match" array of the JSON answer.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "nec/modelling.h"
#include "shell/options.h"
#include "shell/text_out.h"

void write_match_text(const ModelFigures& figures, OutputUnits units, TextOut& out);

// [{"kind", "parts": [{"kind", "value", "unit"}], "swr"}]: "quarter_wave",
// "l_network" (with "pass": "low"/"high" where it is one, "shunt_across"
// and, after a sweep, "swr_2"), "balun", "series_coil".
nlohmann::ordered_json match_json(const ModelFigures& figures, OutputUnits units);
