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

// The captions the result screen writes before each figure; the figures
// are named after them.
inline constexpr std::string_view kBeamFrequencyCaption = "DESIGN FREQUENCY IS ";
inline constexpr std::string_view kBeamLegACaption = "THE LENGTH OF LEG-A IS ------------------> ";
inline constexpr std::string_view kBeamLegBCaption = "THE LENGTH OF LEG-B IS ------------------> ";
inline constexpr std::string_view kBeamSpacingCaption = "THE SPACEING BETWEEN ELEMENTS IS --------> ";
inline constexpr std::string_view kBeamDirectorCaption = "THE LENGTH OF THE DIRECTOR IS -----------> ";

// Where each figure stands in the result screen's figures.
inline constexpr std::size_t kBeamFrequencyFigure = 0;
inline constexpr std::size_t kBeamLegAFigure = 1;
inline constexpr std::size_t kBeamLegBFigure = 2;
inline constexpr std::size_t kBeamSpacingFigure = 3;
inline constexpr std::size_t kBeamDirectorFigure = 4;

// The result screen's figures for a frequency in MHz: the frequency, the
// legs A and B (both the leg), the spacing and the director, the lengths in
// feet written as bare whole feet and bare whole inches.
std::vector<Figure> wire_beam_figures(float frequency_mhz);

extern const Entry kWireBeamEntry;
