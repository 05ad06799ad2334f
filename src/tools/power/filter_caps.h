// The filter capacitor tool's screens (the figures and the command-line
// answer are in model/power/filter_caps.h).
#pragma once

#include "widgets/program_variables.h"

// The tool behind the tools menu. Of the program's variables it writes the
// load resistance, on every pass, and nothing else.
void filter_caps_tool(ProgramVariables& variables);
