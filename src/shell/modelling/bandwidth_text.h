// The modelled SWR bandwidth as the answer gives it: a line for each level
// (2 and 1.5) and one for the band's edges, and the "bandwidth" object of
// the JSON answer.
#pragma once

#include <span>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "nec/modelling.h"
#include "shell/text_out.h"

void write_bandwidth_text(const ModelBandwidth& bandwidth, TextOut& out);

// {"swr_2": {"low_mhz", "high_mhz"}, "swr_1_5": {...}, "band": {"name",
// "low_mhz", "high_mhz", "swr_low", "swr_high"}}: an edge the sweep does
// not reach is left out, as is "band" outside the amateur bands.
nlohmann::ordered_json bandwidth_json(const ModelBandwidth& bandwidth);

// "13.8402 to 14.7390 MHz, 898.8 kHz (6.33 %)"; an edge the sweep does
// not reach as "beyond" the sweep's end; "nowhere, lowest 2.31 at 14.5000
// MHz" where the SWR at the `minimum` of the dip the edges are of does not
// go below the level. The match's networks write their widths the same
// way (`percent`: the width in % too).
std::string swr_edges_text(const NecSwrEdges& edges, const NecSwrPoint& minimum, std::span<const NecSwrPoint> sweep,
                           bool percent = true);
