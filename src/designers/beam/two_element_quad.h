// Two-element cubical quad: the lengths of a design, the designer behind the
// menu and its command-line answer.
#pragma once

#include "model/entry.h"
#include "widgets/program_variables.h"
#include "model/units.h"

// The lengths of a two-element quad, each in whole feet and inches.
struct QuadFigures {
    float loop_constant;  // loop wire in feet x MHz: 984 up to 50 MHz, 1005 above
    FeetInches spacing;   // between the two loops
    FeetInches reflector_loop;
    FeetInches reflector_arm;  // spreader centre to loop corner: the drill hole
    FeetInches driven_loop;
    FeetInches driven_arm;
    // Spreaders, each spanning two arms (inches not carried: up to 23.9).
    FeetInches driven_spreader;
    FeetInches reflector_spreader;
};

// The lengths for a frequency in MHz (0.5 to 500) and a spacing in
// wavelengths (0.01 to 1).
QuadFigures two_element_quad_figures(float frequency, float spacing);

void design_two_element_quad(ProgramVariables& variables);

// "cubical-quad FREQUENCY_MHZ SPACING_WAVELENGTHS".
extern const Entry kCubicalQuadEntry;
