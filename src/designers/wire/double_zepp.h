// Double zepp and extended double zepp designers.
#pragma once

#include "widgets/program_variables.h"

void design_double_zepp(ProgramVariables& variables);
void design_extended_double_zepp(ProgramVariables& variables);
