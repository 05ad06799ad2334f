// The ladder-line and coax impedance screens (the formulas, figures and
// command-line answer are in model/feedline/line_impedance.h).
#pragma once

#include "widgets/program_variables.h"

// Writes wire_gauge (when a gauge is looked up), line_spacing (the spacing
// or the shield diameter) and ladder_line_impedance (ladder line only).
void line_impedance_tool(ProgramVariables& variables);
