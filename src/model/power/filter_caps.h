// Power-supply filter capacitors: the load resistance and the capacitance
// for a transformer's output voltage and the current drawn from the
// supply, the figures of the result screen, and the entry with the line
// command `filter-caps VOLTS AMPERES`.
#pragma once

#include <string_view>
#include <vector>

#include "model/entry.h"

// The voltage and the current the screen's fields and the command line
// take (the ranges keep the load resistance from 0.04 to 44444 ohms).
inline constexpr Argument kFilterVoltage{.usage = "VOLTS", .name = "voltage", .unit = Unit::volts,
                                         .range = {4, 4000}};
inline constexpr Argument kFilterCurrent{.usage = "AMPERES", .name = "current", .unit = Unit::amperes,
                                         .range = {0.09f, 100}};

struct FilterCapsFigures {
    float output_volts = 0;
    float amperes = 0;
    float load_resistance = 0;     // ohms
    float capacitance = 0;         // microfarads
    float double_capacitance = 0;  // microfarads
    float low_value = 0;           // the capacitance cut to whole microfarads
    float high_value = 0;          // the doubled capacitance, cut likewise
};

FilterCapsFigures filter_caps_figures(float output_volts, float amperes);

// The result screen's figures' code names.
namespace filter_caps_figure {
inline constexpr std::string_view voltage = "voltage";
inline constexpr std::string_view current = "current";
inline constexpr std::string_view load = "load_resistance";
inline constexpr std::string_view low_value = "low_value";
inline constexpr std::string_view high_value = "high_value";
}  // namespace filter_caps_figure

// The result screen's figures, top to bottom: the voltage, the current, the
// load resistance (ohms), and the low and high values (microfarads: the
// capacitance and its double; the screen shows them cut to whole
// microfarads).
std::vector<Figure> filter_caps_result_figures(const FilterCapsFigures& figures);

extern const Entry kFilterCapsEntry;
