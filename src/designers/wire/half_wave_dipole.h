// Half-wave dipole designer.
#pragma once

#include "designers/wire/dipole_sketch.h"
#include "model/entry.h"
#include "widgets/program_variables.h"

// The dipole for a frequency in MHz: the whole wire is 468 / F feet, each
// leg half of it.
PanelLengths half_wave_dipole_lengths(float frequency_mhz);

void design_half_wave_dipole(ProgramVariables& variables);

// `dipole FREQUENCY_MHZ`: the lengths of the result screen's panel.
extern const Entry kHalfWaveDipoleEntry;
