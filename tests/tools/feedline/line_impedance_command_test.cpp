// The line-impedance command: ladder line and coax with a typed conductor
// or a wire gauge, the same figures on the screen, and the arguments it
// refuses, the pairs that make no line among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/line_command_support.h"
#include "tools/feedline/line_impedance.h"

namespace {

constexpr const char* kLadder = "THE IMPEDANCE FOR THIS LINE IS";
constexpr const char* kCoax = "THE IMPEDANCE FOR THIS COAX IS";
constexpr const char* kRadius = "ENTER RADIUS OF CONDUCTOR";
constexpr const char* kInner = "ENTER DIAMETER OF INNER CONDUCTOR";

TEST(LineImpedanceCommand, Answers) {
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

class LineImpedanceCommandOnScreen : public LineCommandTest {};

TEST_F(LineImpedanceCommandOnScreen, ShowsTheSameFigures) {
    const FigurePlace places[] = {{kLadder, 18, 52},
                                  {kCoax, 18, 57},
                                  {kRadius, 14, 43, {50, 6}},
                                  {kInner, 14, 51, {58, 6}}};
    const struct {
        const char* keys;
        std::vector<std::string_view> arguments;
    } cases[] = {
        {"Y14\rY6\r", {"ladder", "6", "gauge:14"}},
        {"NY2\r.05\r", {"ladder", "2", ".05"}},
        {"NN.285\r.085\r", {"coax", ".285", ".085"}},
        {"Y14\rN.4\r", {"coax", ".4", "gauge:14"}},
        {"Y30\rN6\r", {"coax", "6", "gauge:30"}},
    };
    for (const auto& c : cases) {
        ProgramVariables variables;
        backend.type(c.keys);
        EXPECT_EQ(run([&] { line_impedance_tool(variables); }), Outcome::script_ended);
        expect_on_screen(answer_of(kLineImpedanceEntry, c.arguments), places);
    }
}

TEST(LineImpedanceCommand, Refusals) {
    const struct {
        std::vector<std::string_view> arguments;
        const char* message;
    } cases[] = {
        // Pairs that make no line.
        {{"ladder", ".1", ".05"}, "spacing: .1 in is not more than twice the radius (.05 in): the wires would touch"},
        {{"ladder", ".01", "1"}, "spacing: .01 in is not more than twice the radius (1 in): the wires would touch"},
        {{"ladder", ".05", "gauge:14"},
         "spacing: .05 in is not more than twice the radius (.0320716 in): the wires would touch"},
        {{"coax", ".25", ".3"}, "inner conductor: .3 in is not narrower than the shield (.25 in)"},
        {{"coax", ".25", ".25"}, "inner conductor: .25 in is not narrower than the shield (.25 in)"},
        {{"coax", ".05", "gauge:14"}, "inner conductor: .0641432 in is not narrower than the shield (.05 in)"},
        // Values out of range, and what is not a number or a gauge.
        {{"twin", "6", "1"}, "line: \"twin\" is not ladder or coax"},
        {{"ladder", "13", "1"}, "spacing: 13 is out of range (.01 to 12 in)"},
        {{"ladder", "6", "1.01"}, "radius: 1.01 is out of range (.01 to 1 in)"},
        {{"ladder", "6", ".009"}, "radius: .009 is out of range (.01 to 1 in)"},
        {{"coax", "6.01", "1"}, "shield: 6.01 is out of range (.01 to 6 in)"},
        {{"coax", "6", ".0009"}, "inner conductor: .0009 is out of range (.001 to 1 in)"},
        {{"coax", "6in", ".1"}, "shield: \"6in\" is not a number (.01 to 6 in)"},
        {{"ladder", "6", "gauge:31"}, "gauge: 31 is out of range (8 to 30)"},
        {{"ladder", "6", "gauge:7"}, "gauge: 7 is out of range (8 to 30)"},
        {{"ladder", "6", "gauge:14.5"}, "gauge: 14.5 is not a whole gauge (8 to 30)"},
        {{"ladder", "6", "gauge:"}, "gauge: \"\" is not a number (8 to 30)"},
        {{"ladder", "6"}, "wrong count"},
        {{"ladder", "6", "1", "1"}, "wrong count"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal_of(kLineImpedanceEntry, c.arguments), c.message);
}

}  // namespace
