// HF wire beam designer: a two-element beam of wire strung between two
// spreaders, a centre-fed driven element of legs A and B and a director.
#pragma once

#include <string_view>

#include "widgets/program_variables.h"

void design_wire_beam(ProgramVariables& variables);

// Clears the screen, works out the driven element, leg, spacing and
// director lengths for a frequency in MHz, and draws the whole result
// screen: the sketch under the title and the figures in feet and whole
// inches.
void show_wire_beam(float frequency_mhz, std::string_view title);
