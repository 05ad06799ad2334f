// The half-wave dipole: its lengths for a design frequency, the figures of
// its length panel, and its entry with the line command
// `dipole FREQUENCY_MHZ`.
#pragma once

#include <vector>

#include "model/entry.h"
#include "model/wire/length_panel.h"

// The dipole is designed for 1 to 2000 MHz, on the screen and on the
// command line.
inline constexpr Argument kDipoleFrequency = design_frequency_argument({1, 2000});

// The whole wire is 468 / F feet, each leg half of it.
PanelLengths half_wave_dipole_lengths(float frequency_mhz);

// The length panel's figures for a frequency in MHz.
std::vector<Figure> half_wave_dipole_figures(float frequency_mhz);

extern const Entry kHalfWaveDipoleEntry;
