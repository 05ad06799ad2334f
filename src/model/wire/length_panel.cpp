// The length panel's figures.
#include "model/wire/length_panel.h"

#include "model/units.h"

// Lays out a design's frequency and lengths as four figures, each placed by its index constant, so
// the vector's size must stay above the highest of them. Both legs repeat the one leg length.
std::vector<Figure> length_panel_figures(const PanelLengths& lengths, float frequency_mhz) {
    std::vector<Figure> figures(4);
    figures[kPanelFrequencyFigure] = valued_figure(panel_figure::frequency, frequency_mhz, Unit::mhz);
    figures[kPanelALegFigure] = valued_figure(panel_figure::a_leg, lengths.leg_feet, Unit::feet_inches);
    figures[kPanelBLegFigure] = valued_figure(panel_figure::b_leg, lengths.leg_feet, Unit::feet_inches);
    figures[kPanelTotalFigure] = valued_figure(panel_figure::total, lengths.total_feet, Unit::feet_inches);
    return figures;
}
