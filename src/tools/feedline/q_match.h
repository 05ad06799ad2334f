// Quarter-wave matching section tool: the screen and its figure.
#pragma once

#include "widgets/program_variables.h"

// The impedance a quarter-wave section needs between the antenna and the
// line: the square root of their product, the product held as a float.
struct QMatchFigures {
    float section_impedance = 0;  // ohms
};

QMatchFigures q_match_figures(float antenna_impedance, float line_impedance);

// Reads no program variable.
void q_match_tool(ProgramVariables& variables);
