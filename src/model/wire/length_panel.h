// The length panel of the dipole, both zepps and the quad: the design
// frequency, the A-leg, the B-leg and the total length, each leg and the
// total in whole feet and inches, as figures at the panel's places.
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

// The captions the screen writes before each figure (above the total's);
// the figures are named after them.
inline constexpr std::string_view kPanelFrequencyCaption = "- DESIGN FREQUENCY ->   ";
inline constexpr std::string_view kPanelALegCaption = "A-LEG ->  ";
inline constexpr std::string_view kPanelBLegCaption = "B-LEG ->  ";
inline constexpr std::string_view kPanelTotalCaption = "- TOTAL LENGTH -";

// Where each figure stands in the panel's figures.
inline constexpr std::size_t kPanelFrequencyFigure = 0;
inline constexpr std::size_t kPanelALegFigure = 1;
inline constexpr std::size_t kPanelBLegFigure = 2;
inline constexpr std::size_t kPanelTotalFigure = 3;

// The frequency (MHz), the A-leg and the B-leg (both the leg) and the total
// (feet, written as whole feet and inches), in that order. The leg is split
// into feet and inches before the total.
std::vector<Figure> length_panel_figures(const PanelLengths& lengths, float frequency_mhz);
