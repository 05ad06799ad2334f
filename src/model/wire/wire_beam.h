// The HF wire beam, a two-element beam of wire between two spreaders: its
// lengths for a design frequency, the figures of its result screen, and
// the entry with the line command `wire-beam FREQUENCY_MHZ`.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "model/entry.h"

// The beam is designed for 3 to 30 MHz, on the screen and on the command
// line.
inline constexpr Argument kWireBeamFrequency = design_frequency_argument({3, 30});

// The beam's lengths in feet: the driven element 468 / F, each of its legs
// A and B half of it, the spacing 117 / F, and the director 5 % shorter
// than the driven element.
struct WireBeamLengths {
    float driven_feet;
    float leg_feet;
    float spacing_feet;
    float director_feet;
};

WireBeamLengths wire_beam_lengths(float frequency_mhz);

// The result screen's figures' code names.
namespace wire_beam_figure {
inline constexpr std::string_view frequency = "design_frequency";
inline constexpr std::string_view leg_a = "leg_a";
inline constexpr std::string_view leg_b = "leg_b";
inline constexpr std::string_view spacing = "spacing";
inline constexpr std::string_view director = "director";
}  // namespace wire_beam_figure

// Where each figure stands in the result screen's figures.
inline constexpr std::size_t kBeamFrequencyFigure = 0;
inline constexpr std::size_t kBeamLegAFigure = 1;
inline constexpr std::size_t kBeamLegBFigure = 2;
inline constexpr std::size_t kBeamSpacingFigure = 3;
inline constexpr std::size_t kBeamDirectorFigure = 4;

// The result screen's figures for a frequency in MHz: the frequency, the
// legs A and B (both the leg), the spacing and the director, the lengths in
// feet and inches.
std::vector<Figure> wire_beam_figures(float frequency_mhz);

extern const Entry kWireBeamEntry;
