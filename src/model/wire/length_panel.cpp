// The length panel's figures.
#include "model/wire/length_panel.h"

#include <string>

#include "model/units.h"

namespace {

constexpr std::string_view kFeetTemplate = "### ft.";
constexpr std::string_view kInchesTemplate = "##.# in.";

// A length in feet as whole feet at feet_column and inches at
// inches_column of a row.
Figure length_figure(std::string_view caption, float length_feet, const FeetInches& split, int row,
                     int feet_column, int inches_column) {
    return {figure_label(caption),
            length_feet,
            Unit::feet_inches,
            {templated_part(row, feet_column, kFeetTemplate, split.feet),
             templated_part(row, inches_column, kInchesTemplate, split.inches)}};
}

}  // namespace

std::vector<Figure> length_panel_figures(const PanelLengths& lengths, float frequency_mhz) {
    const FeetInches leg = split_feet_inches(lengths.leg_feet);
    const FeetInches total = split_feet_inches(lengths.total_feet);
    std::vector<Figure> figures(4);
    figures[kPanelFrequencyFigure] = {figure_label(kPanelFrequencyCaption),
                                      frequency_mhz,
                                      Unit::mhz,
                                      {templated_part(15, 46, "####.### mhz.", frequency_mhz)}};
    figures[kPanelALegFigure] = length_figure(kPanelALegCaption, lengths.leg_feet, leg, 17, 20, 28);
    figures[kPanelBLegFigure] = length_figure(kPanelBLegCaption, lengths.leg_feet, leg, 19, 20, 28);
    figures[kPanelTotalFigure] = length_figure(kPanelTotalCaption, lengths.total_feet, total, 19, 50, 62);
    return figures;
}
