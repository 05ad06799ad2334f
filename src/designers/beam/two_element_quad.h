// Two-element cubical quad designer behind the main menu; its figures,
// arguments and entry are in the model.
#pragma once

#include "model/beam/two_element_quad.h"
#include "widgets/program_variables.h"

void design_two_element_quad(ProgramVariables& variables);
