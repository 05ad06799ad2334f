// The amateur bands a frequency argument may name: each stands for one
// design frequency, the middle of the band in the ITU Region 2 plan.
#pragma once

#include <optional>
#include <span>
#include <string_view>

struct Band {
    std::string_view name;  // "20m", "70cm"
    float design_mhz;       // the frequency it stands for
    float low_mhz;          // the band's edges, for the manual
    float high_mhz;
};

// The bands from 160m to 9cm, in the order of their frequencies.
std::span<const Band> bands();

// The band of that name in either case ("20m", "20M", "70CM"), or nullopt.
std::optional<Band> find_band(std::string_view name);
