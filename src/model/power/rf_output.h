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

// The captions the results write before each figure; the figures are named
// after them.
inline constexpr std::string_view kRfClassCaption = "THESE FIGURES ARE FOR CLASS ";
inline constexpr std::string_view kRfDcInputCaption = "YOUR DC-INPUT WILL BE        -------> ";
inline constexpr std::string_view kRfRmsCaption = "YOUR EXPECTED 'RMS' RF-OUTPUT ------> ";
inline constexpr std::string_view kRfPepCaption = "YOUR EXPECTED 'PEP' RF-OUTPUT ------> ";

// The PEP line: its caption's place. Its figure stands where the caption
// ends and is written before it.
inline constexpr int kRfPepRow = 18;
inline constexpr int kRfPepCaptionColumn = 15;

// The results' figures: the class heading (a word: the class text and
// " OPERATION"), the DC input and the RMS output (watts, the RMS shown cut
// to whole watts), each at the cursor after its caption, and for a class
// with one the PEP (watts) at its place on the PEP line.
std::vector<Figure> rf_output_result_figures(const RfOutputFigures& figures);

extern const Entry kRfOutputEntry;
