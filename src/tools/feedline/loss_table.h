// LossTable: losses of common coax in dB per 100 ft at five frequencies.
// It is printed for the user to read the losses off; the program never takes
// a value from it.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 7> LossTable{{
    "TYPE   1mhz   10   100   400   1000",
    "RG17    .06  .24   .95   2.4    4.4",
    "RG-8    .16  .55   2.0   4.5    8.5",
    "RG-11   .18  .62   2.2   4.7    8.5",
    "RG-58   .38  1.4   5.2  11.2   20.0",
    "RG-59   .30  1.1   3.8   8.5   14.0",
    "AIR     .02  .06   .19   .35    .60",
}};
