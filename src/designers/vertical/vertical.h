// Quarter- and five-eighths-wave vertical designer behind the main menu;
// its figures, arguments and entry are in the model.
#pragma once

#include "model/vertical/vertical.h"
#include "widgets/program_variables.h"

// The designer behind the main menu. It keeps its frequency to itself.
void design_vertical(ProgramVariables& variables);
