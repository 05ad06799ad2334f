// The line loss and ERP screens (the loss, the powers, the figures and the
// command-line answer are in model/feedline/line_loss.h).
#pragma once

#include "widgets/program_variables.h"

// Reads no program variable.
void line_loss_tool(ProgramVariables& variables);
