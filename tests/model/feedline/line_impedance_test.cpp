// The ladder-line and coax impedance model: where a pair of dimensions
// makes a line, the conductor a gauge gives, the command's answers with a
// typed conductor or a gauge, the values and units of its figures and
// inputs, and the arguments it refuses, the pairs that make no line among
// them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/figure_values.h"
#include "model/feedline/line_impedance.h"
#include "support/line_command_support.h"

namespace {

constexpr const char* kLadder = "THE IMPEDANCE FOR THIS LINE IS";
constexpr const char* kCoax = "THE IMPEDANCE FOR THIS COAX IS";
constexpr const char* kRadius = "ENTER RADIUS OF CONDUCTOR";
constexpr const char* kInner = "ENTER DIAMETER OF INNER CONDUCTOR";

// Where a pair of dimensions stops making a line: wires exactly a diameter
// apart touch, an inner conductor exactly as wide as the shield fills it.
TEST(LineGeometry, BoundaryOfALine) {
    const struct {
        LineKind kind;
        float outer;
        float inner;
        bool line;
    } cases[] = {
        {LineKind::ladder, 0.1f, 0.05f, false},
        {LineKind::ladder, 0.1f, std::nextafter(0.05f, 0.0f), true},
        {LineKind::ladder, 0.01f, 1, false},
        {LineKind::coax, 0.25f, 0.25f, false},
        {LineKind::coax, 0.25f, std::nextafter(0.25f, 0.0f), true},
        {LineKind::coax, 0.05f, 0.0641432f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(makes_a_line(c.kind, c.outer, c.inner), c.line)
            << (c.kind == LineKind::ladder ? "ladder " : "coax ") << c.outer << " / " << c.inner;
    }
}

TEST(LineGeometry, GaugeConductorIsTheRadiusOrTheDiameter) {
    EXPECT_EQ(conductor_from_gauge(LineKind::ladder, 0.0320716016f), 0.0320716016f);
    EXPECT_EQ(conductor_from_gauge(LineKind::coax, 0.0320716016f), 0.0641432032f);
}

TEST(LineImpedanceAnswer, Lines) {
    const struct {
        std::vector<std::string_view> arguments;
        const char* title;
        std::vector<FigureLine> lines;
    } cases[] = {
        {{"ladder", "6", "gauge:14"},
         "Ladder-line impedance: spacing 6 in, gauge 14",
         {{kRadius, ".032 -  14 - GAUGE WIRE"}, {kLadder, " 627.1 ohms."}}},
        {{"ladder", "2", ".05"}, "Ladder-line impedance: spacing 2 in, radius .05 in", {{kLadder, " 442.2 ohms."}}},
        // The ratio goes into the logarithm unrounded.
        {{"ladder", "9.2", ".293"},
         "Ladder-line impedance: spacing 9.2 in, radius .293 in",
         {{kLadder, " 413.1 ohms."}}},
        // "8." is the gauge 8, as the screen's field takes it.
        {{"ladder", "12", "gauge:8."},
         "Ladder-line impedance: spacing 12 in, gauge 8.",
         {{kRadius, ".064 -  8 - GAUGE WIRE"}, {kLadder, " 626.8 ohms."}}},
        {{"coax", "6", ".001"}, "Coax impedance: shield 6 in, inner conductor .001 in", {{kCoax, " 521.4 ohms."}}},
        {{"coax", ".285", ".085"},
         "Coax impedance: shield .285 in, inner conductor .085 in",
         {{kCoax, "  72.5 ohms."}}},
        // Coax takes the gauge's diameter.
        {{"coax", ".4", "gauge:14"},
         "Coax impedance: shield .4 in, gauge 14",
         {{kInner, ".064 -  14 - GAUGE WIRE"}, {kCoax, " 109.7 ohms."}}},
    };
    for (const auto& c : cases) {
        const FigureReport report = answer_of(kLineImpedanceEntry, c.arguments);
        EXPECT_EQ(report.title, c.title);
        EXPECT_EQ(figure_lines(report), c.lines) << c.title;
    }
}

TEST(LineImpedanceAnswer, ValuesAndUnits) {
    // A gauge's conductor is its size in inches, unrounded (.032 on the
    // screen); the gauge is an input.
    const FigureReport gauge = answer_of(kLineImpedanceEntry, {"ladder", "6", "gauge:14"});
    const FigureValue gauge_figures[] = {{kRadius, 0.0320716016f, Unit::inches},
                                         {kLadder, 627.080444f, Unit::ohms}};
    expect_figure_values(gauge, gauge_figures);
    const InputValue gauge_inputs[] = {{"line", std::nullopt, Unit::none, "ladder"},
                                       {"spacing", 6, Unit::inches},
                                       {"gauge", 14, Unit::none}};
    expect_inputs(gauge, gauge_inputs);

    const FigureReport coax_gauge = answer_of(kLineImpedanceEntry, {"coax", ".4", "gauge:14"});
    const FigureValue coax_gauge_figures[] = {{kInner, 0.0641432032f, Unit::inches},
                                              {kCoax, 109.697495f, Unit::ohms}};
    expect_figure_values(coax_gauge, coax_gauge_figures);

    const FigureReport typed = answer_of(kLineImpedanceEntry, {"coax", ".285", ".085"});
    const FigureValue typed_figures[] = {{kCoax, 72.5087814f, Unit::ohms}};
    expect_figure_values(typed, typed_figures);
    const InputValue typed_inputs[] = {{"line", std::nullopt, Unit::none, "coax"},
                                       {"shield", 0.285f, Unit::inches},
                                       {"inner conductor", 0.085f, Unit::inches}};
    expect_inputs(typed, typed_inputs);
}

TEST(LineImpedanceAnswer, Refusals) {
    const struct {
        std::vector<std::string_view> arguments;
        const char* message;
    } cases[] = {
        // Pairs that make no line.
        {{"ladder", ".1", ".05"},
         "spacing: \".1\" is not more than twice the radius (0.05 in): the wires would touch"},
        {{"ladder", ".01", "1"},
         "spacing: \".01\" is not more than twice the radius (1 in): the wires would touch"},
        {{"ladder", ".05", "gauge:14"},
         "spacing: \".05\" is not more than twice the radius (0.0320716 in): the wires would touch"},
        {{"coax", ".25", ".3"}, "inner conductor: \".3\" is not narrower than the shield (0.25 in)"},
        {{"coax", ".25", ".25"}, "inner conductor: \".25\" is not narrower than the shield (0.25 in)"},
        {{"coax", ".05", "gauge:14"},
         "inner conductor: \"gauge:14\" (0.0641432 in) is not narrower than the shield (0.05 in)"},
        // Values out of range, and what is not a number or a gauge.
        {{"twin", "6", "1"}, "line: \"twin\" is not ladder or coax"},
        {{"ladder", "13", "1"}, "spacing: \"13\" is out of range (0.01 to 12 in)"},
        {{"ladder", "-6", "1"}, "spacing: \"-6\" is out of range (0.01 to 12 in)"},
        {{"ladder", "6", "1.01"}, "radius: \"1.01\" is out of range (0.01 to 1 in, or gauge:8 to gauge:30)"},
        {{"ladder", "6", ".009"}, "radius: \".009\" is out of range (0.01 to 1 in, or gauge:8 to gauge:30)"},
        {{"coax", "6.01", "1"}, "shield: \"6.01\" is out of range (0.01 to 6 in)"},
        {{"coax", "6", ".0009"},
         "inner conductor: \".0009\" is out of range (0.001 to 1 in, or gauge:8 to gauge:30)"},
        {{"coax", "7in", ".1"}, "shield: \"7in\" is out of range (0.01 to 6 in)"},
        {{"ladder", "6", "gauge:31"}, "gauge: \"31\" is out of range (8 to 30)"},
        {{"ladder", "6", "gauge:7"}, "gauge: \"7\" is out of range (8 to 30)"},
        {{"ladder", "6", "gauge:14.5"}, "gauge: \"14.5\" is not a whole gauge (8 to 30)"},
        {{"ladder", "6", "gauge:"}, "gauge: \"\" is not a number (8 to 30)"},
        {{"ladder", "6"}, "wrong count"},
        {{"ladder", "6", "1", "1"}, "wrong count"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal_of(kLineImpedanceEntry, c.arguments), c.message);
}

}  // namespace
