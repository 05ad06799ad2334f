// Quarter-wave matching section tool: the screen, its figure and its
// command-line answer.
#pragma once

#include "model/entry.h"
#include "widgets/program_variables.h"

// The impedance a quarter-wave section needs between the antenna and the
// line: the square root of their product, the product held as a float.
struct QMatchFigures {
    float section_impedance = 0;  // ohms
};

QMatchFigures q_match_figures(float antenna_impedance, float line_impedance);

// Reads no program variable.
void q_match_tool(ProgramVariables& variables);

// q-match ANTENNA_OHMS LINE_OHMS
extern const Entry kQMatchEntry;
