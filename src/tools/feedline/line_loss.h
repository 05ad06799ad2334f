// Line loss and ERP tool.
#pragma once

#include "widgets/program_variables.h"

void line_loss_tool(ProgramVariables& variables);
