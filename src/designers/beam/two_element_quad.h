// Two-element cubical quad designer.
#pragma once

#include "widgets/program_variables.h"

void design_two_element_quad(ProgramVariables& variables);
