// Half-wave dipole designer.
#pragma once

#include "widgets/program_variables.h"

void design_half_wave_dipole(ProgramVariables& variables);
