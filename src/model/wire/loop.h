// The quad and the delta loop, one full wave of wire (1005 / F feet) as a
// square of four sides or a triangle of three legs: their lengths, the
// figures of the quad's length panel and of the delta screen, and the entry
// with the line command `loop quad|delta FREQUENCY_MHZ`.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/entry.h"
#include "model/wire/length_panel.h"

enum class LoopShape { delta, quad };

// The shape's words on the command line, and the shape each stands for.
inline constexpr std::array<std::string_view, 2> kLoopShapeWords = {"quad", "delta"};
inline constexpr std::array<LoopShape, 2> kLoopShapesByWord = {LoopShape::quad, LoopShape::delta};
inline constexpr Argument kLoopShape{
    .usage = "quad|delta", .name = "shape", .kind = ArgumentKind::word, .words = kLoopShapeWords};

// A loop is designed for 1 to 30 MHz, on the screen and on the command
// line.
inline constexpr Argument kLoopFrequency = design_frequency_argument({1, 30});

// The quad: the whole loop is 1005 / F feet, each of the four sides a
// quarter of it (the panel's legs show a side).
PanelLengths quad_loop_lengths(float frequency_mhz);

// The delta: the same 1005 / F feet of wire, each of the three legs a third
// of it.
struct DeltaLoopLengths {
    float wire_feet;
    float leg_feet;
};

DeltaLoopLengths delta_loop_lengths(float frequency_mhz);

// The delta screen's figures' code names (apart from the quad's panel's).
namespace delta_figure {
inline constexpr std::string_view frequency = "delta_frequency";
inline constexpr std::string_view leg = "delta_leg";
inline constexpr std::string_view wire = "delta_wire";
}  // namespace delta_figure

// Where each figure stands in the delta screen's figures.
inline constexpr std::size_t kDeltaFrequencyFigure = 0;
inline constexpr std::size_t kDeltaLegFigure = 1;
inline constexpr std::size_t kDeltaWireFigure = 2;

// The quad's length panel for a frequency in MHz.
std::vector<Figure> quad_loop_figures(float frequency_mhz);

// The delta screen's figures for a frequency in MHz: the frequency, the leg
// and the whole wire (feet and inches).
std::vector<Figure> delta_loop_figures(float frequency_mhz);

extern const Entry kLoopEntry;
