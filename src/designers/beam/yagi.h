// Five-element Yagi designer.
#pragma once

#include "widgets/program_variables.h"

void design_yagi(ProgramVariables& variables);
