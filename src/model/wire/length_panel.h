// The length panel of the dipole, both zepps and the quad: the design
// frequency, the A-leg, the B-leg and the total length, as figures by their
// code names (the panel's table in designers/wire shows them).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "model/figure.h"

// The two lengths the panel shows, in feet: the whole antenna and one leg
// (both legs are equal; a quad's side stands for its leg).
struct PanelLengths {
    float total_feet;
    float leg_feet;
};

// The figures' code names.
namespace panel_figure {
inline constexpr std::string_view frequency = "design_frequency";
inline constexpr std::string_view a_leg = "a_leg";
inline constexpr std::string_view b_leg = "b_leg";
inline constexpr std::string_view total = "total_length";
}  // namespace panel_figure

// Where each figure stands in the panel's figures.
inline constexpr std::size_t kPanelFrequencyFigure = 0;
inline constexpr std::size_t kPanelALegFigure = 1;
inline constexpr std::size_t kPanelBLegFigure = 2;
inline constexpr std::size_t kPanelTotalFigure = 3;

// The frequency (MHz), the A-leg and the B-leg (both the leg) and the total
// (feet and inches), in that order.
std::vector<Figure> length_panel_figures(const PanelLengths& lengths, float frequency_mhz);
