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

// The captions the result screen writes before each figure, top to bottom;
// the figures are named after them.
inline constexpr std::string_view kFilterVoltageCaption = "Transformer output voltage is ----> ";
inline constexpr std::string_view kFilterCurrentCaption = "The amperage to be drawn is   ----> ";
inline constexpr std::string_view kFilterLoadCaption = "The  Rl for this supply will be --> ";
inline constexpr std::string_view kFilterLowValueCaption = "The low value for this cap is ----> ";
inline constexpr std::string_view kFilterHighValueCaption = "The high value for this cap is ---> ";

// The result screen's figures, top to bottom, each at the cursor after its
// caption: the voltage, the current, the load resistance (ohms), and the
// low and high values (microfarads: the capacitance and its double, shown
// cut to whole microfarads).
std::vector<Figure> filter_caps_result_figures(const FilterCapsFigures& figures);

extern const Entry kFilterCapsEntry;
