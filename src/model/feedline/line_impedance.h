// The impedance of ladder line (276 log10(spacing / radius)) and of
// air-spaced coax (138 log10(shield / inner conductor)), the conductor a
// wire gauge gives, the figures of the result lines, and the entry with the
// line command `line-impedance ladder|coax OUTER_IN INNER_IN|gauge:GAUGE`.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/entry.h"
#include "model/feedline/wire_gauge.h"

enum class LineKind { ladder, coax };

// The dimensions in inches and the gauge, as the screens' fields and the
// command line take them.
inline constexpr Argument kLadderSpacing{.usage = "SPACING_IN", .name = "spacing", .unit = Unit::inches,
                                         .range = {0.01f, 12}};
inline constexpr Argument kLadderRadius{.usage = "RADIUS_IN|gauge:GAUGE", .name = "radius", .unit = Unit::inches,
                                        .range = {0.01f, 1}, .note = "or gauge:8 to gauge:30"};
inline constexpr Argument kCoaxShield{.usage = "SHIELD_IN", .name = "shield", .unit = Unit::inches,
                                      .range = {0.01f, 6}};
inline constexpr Argument kCoaxInnerConductor{.usage = "INNER_IN|gauge:GAUGE", .name = "inner conductor",
                                              .unit = Unit::inches, .range = {0.001f, 1},
                                              .note = "or gauge:8 to gauge:30"};
inline constexpr Argument kLineGauge{.usage = "GAUGE", .name = "gauge",
                                     .range = {WireGaugeTable.front().gauge, WireGaugeTable.back().gauge}};

// The conductor size a line takes from a wire gauge's radius: the radius
// itself for ladder line, twice it (held as a float), the diameter, for
// coax.
float conductor_from_gauge(LineKind kind, float gauge_radius_inches);

// Whether the outer and inner dimensions make a line: ladder wires farther
// apart than twice their radius (nearer, they touch or overlap), a coax
// inner conductor narrower than its shield.
bool makes_a_line(LineKind kind, float outer_inches, float inner_inches);

struct LineFigures {
    float impedance = 0;  // ohms
};

// 276 log10(spacing / radius) for ladder line, 138 log10(shield / inner
// conductor) for air-spaced coax, in natural logarithms; the ratio goes
// into the logarithm unrounded.
LineFigures line_figures(LineKind kind, float outer_inches, float inner_inches);

// The result figures' code names, for each kind of line.
namespace line_figure {
inline constexpr std::string_view ladder_conductor = "ladder_conductor";
inline constexpr std::string_view coax_conductor = "coax_conductor";
inline constexpr std::string_view ladder_impedance = "ladder_impedance";
inline constexpr std::string_view coax_impedance = "coax_impedance";
}  // namespace line_figure

// A gauge's conductor (inches), with the gauge as its companion number.
Figure gauge_conductor_figure(LineKind kind, float conductor_inches, float gauge);

// The impedance (ohms).
Figure impedance_figure(LineKind kind, const LineFigures& figures);

// The result figures for a line: the gauge's conductor when the inner
// dimension came from a gauge, then the impedance.
std::vector<Figure> line_impedance_result_figures(LineKind kind, float outer_inches, float inner_inches,
                                                  std::optional<float> gauge);

extern const Entry kLineImpedanceEntry;
