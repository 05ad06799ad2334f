// The quarter-wave matching section's screen (its figure and command-line
// answer are in model/feedline/q_match.h).
#pragma once

#include "widgets/program_variables.h"

// Reads no program variable.
void q_match_tool(ProgramVariables& variables);
