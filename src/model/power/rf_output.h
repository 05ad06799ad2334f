// RF output of an amplifier: the DC input, the expected RMS output and the
// peak envelope power for a DC voltage under load, a current and a class
// of operation, the figures of the results, and the entry with the line
// command `rf-output VOLTS AMPERES AB|B|C`.
#pragma once

#include <string_view>
#include <vector>

#include "model/entry.h"
#include "model/power/amplifier_class.h"

// The voltage and the current as the command line takes them: up to the
// largest values the voltage field (5 characters) and the current field (3
// characters) can take. Neither has a lower limit on the screen, where an
// empty field is 0.
inline constexpr Argument kRfVoltage{.usage = "VOLTS", .name = "voltage", .unit = Unit::volts,
                                     .range = {0, 99999}};
inline constexpr Argument kRfCurrent{.usage = "AMPERES", .name = "current", .unit = Unit::amperes,
                                     .range = {0, 999}};

struct RfOutputFigures {
    const AmplifierClassRow* amplifier = nullptr;  // the class the figures are for
    float rms_exact = 0;  // watts: volts * amperes * efficiency
    float rms_shown = 0;  // the exact RMS cut to whole watts
    float dc_input = 0;   // watts: volts * amperes
    float pep = 0;        // whole watts; 0 for a class without one
};

// The figures for any voltage and current (0 included) and a class.
RfOutputFigures rf_output_figures(float volts, float amperes, const AmplifierClassRow& amplifier);

// The results' figures' code names.
namespace rf_output_figure {
inline constexpr std::string_view amplifier_class = "class";
inline constexpr std::string_view dc_input = "dc_input";
inline constexpr std::string_view rms = "rms_output";
inline constexpr std::string_view pep = "pep_output";
}  // namespace rf_output_figure

// The results' figures: the class (a word, its class text), the DC input
// and the RMS output (watts; the screen shows the RMS cut to whole watts),
// and for a class with one the PEP (watts).
std::vector<Figure> rf_output_result_figures(const RfOutputFigures& figures);

extern const Entry kRfOutputEntry;
