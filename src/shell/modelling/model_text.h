// The modelled figures as the answer gives them: lines after the design's
// figures (imperial or metric), the sweep table with its SWR curve, and the
// "model" object of the JSON answer.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "nec/modelling.h"
#include "shell/options.h"
#include "shell/text_out.h"

void write_model_text(const ModelFigures& figures, OutputUnits units, bool unicode, TextOut& out);

nlohmann::ordered_json model_json(const ModelFigures& figures, OutputUnits units);

// Whether the locale the environment names writes UTF-8 (LC_ALL, else
// LC_CTYPE, else LANG), so the curve may use block characters.
bool utf8_locale(const char* lc_all, const char* lc_ctype, const char* lang);
