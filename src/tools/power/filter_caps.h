// Power-supply filter capacitors: the figures for a transformer's output
// voltage and the current drawn from the supply, the tool behind the tools
// menu, and its command-line answer.
#pragma once

#include "model/entry.h"
#include "widgets/program_variables.h"

struct FilterCapsFigures {
    float output_volts = 0;
    float amperes = 0;
    float load_resistance = 0;     // ohms
    float capacitance = 0;         // microfarads
    float double_capacitance = 0;  // microfarads
    float low_value = 0;           // the capacitance cut to whole microfarads
    float high_value = 0;          // the doubled capacitance, cut likewise
};

// The figures for an output voltage of 4 to 4000 volts and a current of
// 0.09 to 100 amperes (the ranges keep the load resistance from 0.04 to
// 44444 ohms).
FilterCapsFigures filter_caps_figures(float output_volts, float amperes);

// The tool behind the tools menu. Of the program's variables it writes the
// load resistance, on every pass, and nothing else.
void filter_caps_tool(ProgramVariables& variables);

// filter-caps VOLTS AMPERES
extern const Entry kFilterCapsEntry;
