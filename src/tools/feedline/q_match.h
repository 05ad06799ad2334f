// Quarter-wave matching section tool.
#pragma once

#include "widgets/program_variables.h"

void q_match_tool(ProgramVariables& variables);
