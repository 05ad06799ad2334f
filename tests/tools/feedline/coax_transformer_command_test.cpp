// The coax-transformer command: its answers for cables by number or type
// and for a typed velocity factor, the same figures on the screen, and the
// arguments it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/line_command_support.h"
#include "tools/feedline/coax_transformer.h"

namespace {

constexpr const char* kCable = "TYPE COAX";
constexpr const char* kFactor = "VELOCITY FACTOR";
constexpr const char* kLength = "1/4 WAVE TRANSFORMER";

struct AnswerCase {
    std::vector<std::string_view> arguments;
    const char* title;
    std::vector<FigureLine> lines;
};

TEST(CoaxTransformerCommand, Answers) {
    const AnswerCase cases[] = {
        {{"1", "14.2"},
         "Quarter-wave coax transformer: cable 1, 14.2 MHz",
         {{kCable, "RG8/U 52ohm."}, {kFactor, " .66 "}, {kLength, " 11 ft.  5.2 in."}}},
        // By type, in either case; the result name is the table's own.
        {{"rg58/u-foam", "14"},
         "Quarter-wave coax transformer: cable rg58/u-foam, 14 MHz",
         {{kCable, "RG58/U-foam 53.5ohm."}, {kFactor, " .79 "}, {kLength, " 13 ft. 10.6 in."}}},
        {{"RG11/U-foam", "14"},
         "Quarter-wave coax transformer: cable RG11/U-foam, 14 MHz",
         {{kCable, "RG11/U-foam"}, {kFactor, " .8 "}, {kLength, " 14 ft.  0.7 in."}}},
        {{"10", "1500"},
         "Quarter-wave coax transformer: cable 10, 1500 MHz",
         {{kCable, "RG216/U 75ohm."}, {kFactor, " .66 "}, {kLength, "  0 ft.  1.3 in."}}},
        // A typed velocity factor names no cable: no cable line.
        {{"11", ".99", "1"},
         "Quarter-wave coax transformer: cable 11, velocity factor .99, 1 MHz",
         {{kFactor, " .99 "}, {kLength, "243 ft.  6.5 in."}}},
        // The length is held as a float (2 ft exactly) before it is split.
        {{"11", ".1", "12.3"},
         "Quarter-wave coax transformer: cable 11, velocity factor .1, 12.3 MHz",
         {{kFactor, " .1 "}, {kLength, "  2 ft.  0.0 in."}}},
        // More digits than the screen's three characters take.
        {{"11", "0.66", "7.1"},
         "Quarter-wave coax transformer: cable 11, velocity factor 0.66, 7.1 MHz",
         {{kFactor, " .66 "}, {kLength, " 22 ft. 10.4 in."}}},
    };
    for (const AnswerCase& c : cases) {
        const FigureReport report = answer_of(kCoaxTransformerEntry, c.arguments);
        EXPECT_EQ(report.title, c.title);
        EXPECT_EQ(figure_lines(report), c.lines) << c.title;
    }
}

class CoaxTransformerCommandOnScreen : public LineCommandTest {};

TEST_F(CoaxTransformerCommandOnScreen, ShowsTheSameFigures) {
    const FigurePlace places[] = {{kCable, 10, 40}, {kFactor, 12, 40}, {kLength, 14, 40, {51, 7}}};
    const struct {
        const char* keys;
        std::vector<std::string_view> arguments;
    } cases[] = {
        {"Y1\r14.2\r", {"1", "14.2"}},
        {"Y6\r14\r", {"RG58/U-foam", "14"}},
        {"Y11\r.75\r21.2\r", {"11", ".75", "21.2"}},
        {"Y11\r.99\r1\r", {"11", ".99", "1"}},
    };
    for (const auto& c : cases) {
        ProgramVariables variables;
        backend.type(c.keys);
        EXPECT_EQ(run([&] { coax_transformer_tool(variables); }), Outcome::script_ended);
        expect_on_screen(answer_of(kCoaxTransformerEntry, c.arguments), places);
    }
}

TEST(CoaxTransformerCommand, Refusals) {
    const std::string not_a_cable =
        " is neither a number from 1 to 11 nor a cable type (RG8/U, RG8/U-foam, RG11/U, RG11/U-foam, "
        "RG58/U, RG58/U-foam, RG59/U, RG59/U-foam, RG213/U, RG216/U)";
    const struct {
        std::vector<std::string_view> arguments;
        std::string message;
    } cases[] = {
        {{"0", "14"}, "cable: 0 is out of range (1 to 11)"},
        {{"12", "14"}, "cable: 12 is out of range (1 to 11)"},
        {{"RG6", "14"}, "cable: \"RG6\"" + not_a_cable},
        // The selection takes digits only.
        {{"1.5", "14"}, "cable: \"1.5\"" + not_a_cable},
        {{"11", "1", "14"}, "velocity factor: 1 is out of range (.09 to .99)"},
        {{"11", ".08", "14"}, "velocity factor: .08 is out of range (.09 to .99)"},
        {{"1", "1501"}, "frequency: 1501 is out of range (1 to 1500 MHz)"},
        {{"1", ".5"}, "frequency: .5 is out of range (1 to 1500 MHz)"},
        {{"1", "14/2"}, "frequency: \"14/2\" is not a number (1 to 1500 MHz)"},
        // A cable from the table takes no velocity factor; 11 needs one.
        {{"1", ".66", "14"}, "wrong count"},
        {{"11", "14"}, "wrong count"},
        {{"1"}, "wrong count"},
        {{}, "wrong count"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal_of(kCoaxTransformerEntry, c.arguments), c.message);
}

}  // namespace
