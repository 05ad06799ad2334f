// Reduced-size dipole with loading coils.
#pragma once

#include "widgets/program_variables.h"

void design_reduced_dipole(ProgramVariables& variables);
