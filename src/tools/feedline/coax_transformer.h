// The quarter-wave coax transformer's screens (its length, figures and
// command-line answer are in model/feedline/coax_transformer.h).
#pragma once

#include "widgets/program_variables.h"

// Writes design_frequency, velocity_factor, coax_name (a cable from the
// table only), quarter_wave_feet and quarter_wave_inches.
void coax_transformer_tool(ProgramVariables& variables);
