// Quarter- and five-eighths-wave vertical designer.
#pragma once

#include "widgets/program_variables.h"

void design_vertical(ProgramVariables& variables);
