// The double zepp and the extended double zepp: their lengths for a design
// frequency, the figures of their length panels, and their entries with
// the line commands `double-zepp FREQUENCY_MHZ` and
// `extended-zepp FREQUENCY_MHZ`.
#pragma once

#include <vector>

#include "model/entry.h"
#include "model/wire/length_panel.h"

// Both zepps are designed for 1.8 to 30 MHz (the float nearest 1.8), on the
// screen and on the command line.
inline constexpr Argument kZeppFrequency = design_frequency_argument({1.8f, 30});

// Two half waves in phase: the full wave of 984 / F feet first, each leg
// half of it.
PanelLengths double_zepp_lengths(float frequency_mhz);

// Legs of 0.64 wavelength, 629.76 / F feet each, the total twice a leg.
PanelLengths extended_double_zepp_lengths(float frequency_mhz);

// The length panels' figures for a frequency in MHz.
std::vector<Figure> double_zepp_figures(float frequency_mhz);
std::vector<Figure> extended_double_zepp_figures(float frequency_mhz);

extern const Entry kDoubleZeppEntry;
extern const Entry kExtendedDoubleZeppEntry;
