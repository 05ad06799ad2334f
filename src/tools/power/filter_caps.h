// Power-supply filter capacitor tool.
#pragma once

#include "widgets/program_variables.h"

void filter_caps_tool(ProgramVariables& variables);
