// Quad or delta loop designer: one full wave of wire as a triangle of three
// legs or a square of four sides.
#pragma once

#include <vector>

#include "designers/wire/dipole_sketch.h"
#include "designers/wire/figure_rows.h"
#include "model/entry.h"
#include "widgets/program_variables.h"
#include "model/units.h"

enum class LoopShape { delta, quad };

// The quad for a frequency in MHz: the whole loop is 1005 / F feet, each of
// the four sides a quarter of it.
PanelLengths quad_loop_lengths(float frequency_mhz);

// The delta: the same 1005 / F feet of wire, each of the three legs a third
// of it, both split into whole feet and inches (the leg first).
struct DeltaLoopFigures {
    float frequency_mhz;
    float wire_feet;
    float leg_feet;
    FeetInches leg;
    FeetInches wire;
};

DeltaLoopFigures delta_loop_figures(float frequency_mhz);

// The delta screen's figure texts where it shows them: the frequency, the
// leg and the whole wire.
std::vector<FigureRow> delta_loop_rows(const DeltaLoopFigures& figures);

void design_loop(ProgramVariables& variables);

// `loop quad|delta FREQUENCY_MHZ`: the figures of the quad's panel or of
// the delta screen.
extern const Entry kLoopEntry;

// Clears the screen and draws the whole delta loop result screen for a
// frequency in MHz: the sketch, the leg length and the total wire length.
void show_delta_loop(float frequency_mhz);

// Clears the screen and draws the quad loop sketch; the length panel goes
// below it.
void draw_quad_diagram();
