// Ladder-line and coax impedance tool.
#pragma once

#include "widgets/program_variables.h"

void line_impedance_tool(ProgramVariables& variables);
