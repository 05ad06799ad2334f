// The radiation pattern as the modelled answer writes it (--pattern): its
// figures, the azimuth and elevation cuts as polar plots one after the
// other, the "pattern" object of the JSON answer, and a beam's gain and
// front to back in the sweep table.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "nec/modelling.h"
#include "shell/text_out.h"

// The pattern's lines: its figures, then each cut titled and plotted, in
// braille with Unicode and in ASCII otherwise. A beamwidth the cut has not
// is given as why in a word: "omnidirectional" where the gain never falls
// 3 dB, "open" where the lobe runs past the end of the cut (the horizon).
void write_pattern_text(const ModelPattern& pattern, bool unicode, TextOut& out);

nlohmann::ordered_json pattern_json(const ModelPattern& pattern);

// The sweep table's gain and front-to-back columns, where its points have
// them: the heading's and a point's (empty where none of the table's
// points has them), and the point's JSON members.
bool sweep_has_pattern(const ModelFigures& figures);
std::string sweep_pattern_heading();
std::string sweep_pattern_columns(const SweepPoint& point);
void add_sweep_pattern_json(const SweepPoint& point, nlohmann::ordered_json& json);
