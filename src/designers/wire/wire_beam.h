// HF wire beam designer: a two-element beam of wire strung between two
// spreaders, a centre-fed driven element of legs A and B and a director.
#pragma once

#include <string_view>
#include <vector>

#include "designers/wire/figure_rows.h"
#include "model/entry.h"
#include "widgets/program_variables.h"
#include "model/units.h"

// The beam for a frequency in MHz, lengths in feet: the driven element
// 468 / F, each leg half of it, the spacing 117 / F, and the director 5 %
// shorter than the driven element; leg, spacing and director split into
// whole feet and whole inches.
struct WireBeamFigures {
    float frequency_mhz;
    float driven_feet;
    float leg_feet;
    float spacing_feet;
    float director_feet;
    FeetInches leg;
    FeetInches spacing;
    FeetInches director;
};

WireBeamFigures wire_beam_figures(float frequency_mhz);

// The result screen's figure texts where it shows them: the frequency, the
// legs A and B, the spacing and the director.
std::vector<FigureRow> wire_beam_rows(const WireBeamFigures& figures);

void design_wire_beam(ProgramVariables& variables);

// `wire-beam FREQUENCY_MHZ`: the figures of the result screen.
extern const Entry kWireBeamEntry;

// Clears the screen, works out the driven element, leg, spacing and
// director lengths for a frequency in MHz, and draws the whole result
// screen: the sketch under the title and the figures in feet and whole
// inches.
void show_wire_beam(float frequency_mhz, std::string_view title);
