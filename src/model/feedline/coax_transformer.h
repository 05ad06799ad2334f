// The quarter-wave coax transformer: the cut length of an electrical
// quarter wave of coax, for a cable of CoaxTable or a typed velocity
// factor, the figures of its result screen, and the entry with the line
// command `coax-transformer CABLE FREQUENCY_MHZ` (or `11 VELOCITY_FACTOR
// FREQUENCY_MHZ` for a cable not on the list).
#pragma once

#include <string_view>
#include <vector>

#include "model/entry.h"
#include "model/feedline/coax_table.h"

// The selection numbers: 1 to 10 choose a cable of CoaxTable, 11 a cable
// not on the list, whose velocity factor is typed. The selection screen
// and the command line take the same numbers.
inline constexpr int kOwnCableNumber = static_cast<int>(CoaxTable.size()) + 1;
inline constexpr Argument kCoaxSelection{.usage = "CABLE", .name = "cable", .range = {1, kOwnCableNumber}};

// A typed velocity factor, and the design frequency, on the screens and on
// the command line.
inline constexpr Argument kCoaxVelocityFactor{.usage = "VELOCITY_FACTOR", .name = "velocity factor",
                                              .unit = Unit::velocity_factor, .range = {0.09f, 0.99f}};
inline constexpr Argument kCoaxFrequency = design_frequency_argument({1, 1500});

// The cable of a selection number from 1 to 11: none for 11.
const CoaxCable* cable_numbered(int number);

// An electrical quarter wave of coax: velocity factor / MHz * 246 feet,
// held as a float, then split into whole feet and inches.
struct QuarterWaveFigures {
    float length_feet = 0;
    float feet = 0;
    float inches = 0;
};

QuarterWaveFigures quarter_wave_figures(float velocity_factor, float frequency_mhz);

// The result screen's figures' code names.
namespace coax_figure {
inline constexpr std::string_view cable = "cable";
inline constexpr std::string_view velocity_factor = "velocity_factor";
inline constexpr std::string_view quarter_wave = "quarter_wave";
}  // namespace coax_figure

// The result screen's figures: the cable's result name (a word; none for
// a typed factor, whose screen shows no name), the velocity factor and the
// quarter wave (feet and inches).
std::vector<Figure> coax_transformer_result_figures(const CoaxCable* cable, float velocity_factor,
                                                    float frequency_mhz);

extern const Entry kCoaxTransformerEntry;
