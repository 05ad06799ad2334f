// The RF output tool's screens (the figures and the command-line answer
// are in model/power/rf_output.h).
#pragma once

#include "widgets/program_variables.h"

// The tool behind the tools menu. Of the program's variables it writes the
// voltage and the current, on every pass, and nothing else.
void rf_output_tool(ProgramVariables& variables);
