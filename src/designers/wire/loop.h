// Quad or delta loop designer: one full wave of wire as a triangle of three
// legs or a square of four sides.
#pragma once

#include "widgets/program_variables.h"

void design_loop(ProgramVariables& variables);

// Clears the screen and draws the whole delta loop result screen for a
// frequency in MHz: the sketch, the leg length and the total wire length.
void show_delta_loop(float frequency_mhz);

// Clears the screen and draws the quad loop sketch; the length panel goes
// below it.
void draw_quad_diagram();
