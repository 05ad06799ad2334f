// Reduced-size dipole designer behind the main menu; its figures, arguments
// and entry are in the model.
#pragma once

#include "model/reduced_dipole/reduced_dipole.h"
#include "widgets/program_variables.h"

// The designer behind the main menu. It keeps its own frequency: the
// program's variables are neither read nor written.
void design_reduced_dipole(ProgramVariables&);
