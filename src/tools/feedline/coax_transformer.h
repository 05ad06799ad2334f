// Quarter-wave coax transformer tool.
#pragma once

#include "widgets/program_variables.h"

void coax_transformer_tool(ProgramVariables& variables);
