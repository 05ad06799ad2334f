// Five-element Yagi designer behind the main menu; its figures, arguments
// and entry are in the model.
#pragma once

#include "model/beam/yagi.h"
#include "widgets/program_variables.h"

void design_yagi(ProgramVariables& variables);
