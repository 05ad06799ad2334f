// RF output of an amplifier: the figures for a DC voltage under load, a
// current and a class of operation, the tool behind the tools menu, and its
// command-line answer.
#pragma once

#include "tools/power/amplifier_class.h"
#include "model/entry.h"
#include "widgets/program_variables.h"

struct RfOutputFigures {
    const AmplifierClassRow* amplifier = nullptr;  // the class the figures are for
    float rms_exact = 0;  // watts: volts * amperes * efficiency
    float rms_shown = 0;  // the exact RMS cut to whole watts
    float dc_input = 0;   // watts: volts * amperes
    float pep = 0;        // whole watts; 0 for a class without one
};

// The figures for any voltage and current (0 included) and a class.
RfOutputFigures rf_output_figures(float volts, float amperes, const AmplifierClassRow& amplifier);

// The tool behind the tools menu. Of the program's variables it writes the
// voltage and the current, on every pass, and nothing else.
void rf_output_tool(ProgramVariables& variables);

// rf-output VOLTS AMPERES AB|B|C
extern const Entry kRfOutputEntry;
