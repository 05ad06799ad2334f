// RF output of an amplifier tool.
#pragma once

#include "widgets/program_variables.h"

void rf_output_tool(ProgramVariables& variables);
