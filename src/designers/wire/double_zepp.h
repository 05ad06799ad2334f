// Double zepp and extended double zepp designers.
#pragma once

#include "designers/wire/dipole_sketch.h"
#include "model/entry.h"
#include "widgets/program_variables.h"

// Two half waves in phase for a frequency in MHz: the full wave of
// 984 / F feet first, each leg half of it.
PanelLengths double_zepp_lengths(float frequency_mhz);

// Legs of 0.64 wavelength, 629.76 / F feet each, the total twice a leg.
PanelLengths extended_double_zepp_lengths(float frequency_mhz);

void design_double_zepp(ProgramVariables& variables);
void design_extended_double_zepp(ProgramVariables& variables);

// `double-zepp FREQUENCY_MHZ` and `extended-zepp FREQUENCY_MHZ`: the
// lengths of each result screen's panel.
extern const Entry kDoubleZeppEntry;
extern const Entry kExtendedDoubleZeppEntry;
