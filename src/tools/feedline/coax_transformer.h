// Quarter-wave coax transformer tool: the screens, the length figures and
// the command-line answer.
#pragma once

#include "model/entry.h"
#include "widgets/program_variables.h"

// An electrical quarter wave of coax: velocity factor / MHz * 246 feet,
// held as a float, then split into whole feet and inches.
struct QuarterWaveFigures {
    float length_feet = 0;
    float feet = 0;
    float inches = 0;
};

QuarterWaveFigures quarter_wave_figures(float velocity_factor, float frequency_mhz);

// Writes design_frequency, velocity_factor, coax_name (a cable from the
// table only), quarter_wave_feet and quarter_wave_inches.
void coax_transformer_tool(ProgramVariables& variables);

// coax-transformer CABLE FREQUENCY_MHZ, or 11 VELOCITY_FACTOR FREQUENCY_MHZ
extern const Entry kCoaxTransformerEntry;
