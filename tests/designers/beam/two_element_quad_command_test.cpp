// The two-element quad on the command line: the title, both spreaders and
// the table for a few designs, each text standing where the result screen
// shows it, the loop constant chosen by frequency, and the arguments it
// refuses.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "designers/beam/two_element_quad.h"
#include "support/line_command_support.h"

namespace {

TEST(CubicalQuadCommand, NameAndUsage) {
    EXPECT_EQ(kCubicalQuadEntry.command, "cubical-quad");
    EXPECT_EQ(entry_usage(kCubicalQuadEntry), "FREQUENCY_MHZ SPACING_WAVELENGTHS");
    EXPECT_FALSE(kCubicalQuadEntry.summary.empty());
}

// The spreaders under the sketches (driven first, as drawn), named by the
// loop above each, then the table rows.
const std::array<std::string_view, 7> kLabels = {"DRIVEN ELEMENT LENGTH OF SPREADER V/H (ft, in)",
                                            "REFLECTOR LENGTH OF SPREADER V/H (ft, in)",
                                            "SPACING IN WAVELENGTH",
                                            "WIRE LENGTH FOR REFLECTOR",
                                            "DRILL HOLE IN REFLECTOR ELEMENT AT",
                                            "WIRE LENGTH FOR DRIVEN ELEMENT",
                                            "DRILL HOLE IN DRIVEN ELEMENT AT"};

struct QuadAnswer {
    std::string frequency;
    std::string spacing;
    std::string title;
    std::array<std::string, 7> texts;  // in the order of kLabels
};

void PrintTo(const QuadAnswer& expected, std::ostream* out) {
    *out << expected.frequency << " " << expected.spacing;
}

class QuadAnswerTest : public ::testing::TestWithParam<QuadAnswer> {};

// No console is active here: an answer that drew anything would end the
// test with the program-end exception.
TEST_P(QuadAnswerTest, TitleSpreadersAndTable) {
    const QuadAnswer& expected = GetParam();
    const FigureReport report = answer_of(kCubicalQuadEntry, {expected.frequency, expected.spacing});

    EXPECT_EQ(report.title, expected.title);
    EXPECT_EQ(figure_lines(report), lines_of(kLabels, expected.texts));
}

INSTANTIATE_TEST_SUITE_P(
    Designs, QuadAnswerTest,
    ::testing::Values(
        // The reflector's spreader inches are doubled without carrying.
        QuadAnswer{"14.2", ".15", "Two-element cubical quad: 14.2 MHz, .15 wavelength",
                   {" 24  6.0", " 24 20.7", " 10 FT.   4.7 IN.", "  72 FT.   9.1 IN.",
                    " 12 FT.  10.3 IN.", " 69.0 FT.   3.5 IN.", " 12 FT.   3.0 IN."}},
        // 50 MHz takes the HF loop constant, 50.1 the VHF one.
        QuadAnswer{"50", ".15", "Two-element cubical quad: 50 MHz, .15 wavelength",
                   {"  6 11.5", "  6 15.7", "  2 FT.  11.4 IN.", "  20 FT.   8.0 IN.",
                    "  3 FT.   7.8 IN.", " 19.0 FT.   8.2 IN.", "  3 FT.   5.7 IN."}},
        QuadAnswer{"50.1", "0.15", "Two-element cubical quad: 50.1 MHz, 0.15 wavelength",
                   {"  6 13.1", "  6 17.4", "  3 FT.   0.1 IN.", "  21 FT.   0.8 IN.",
                    "  3 FT.   8.7 IN.", " 20.0 FT.   0.7 IN.", "  3 FT.   6.6 IN."}},
        // The lowest frequency with the widest spacing: the figures too wide
        // for their templates keep the overflow form the screen shows.
        QuadAnswer{".5", "1", "Two-element cubical quad: .5 MHz, 1 wavelength",
                   {"694 21.5", "730  7.0", "%1968 FT.   0.0 IN.", "2066 FT.   4.8 IN.",
                    "365 FT.   3.5 IN.", "%1968.0 FT.   0.0 IN.", "347 FT.  10.8 IN."}},
        QuadAnswer{"500", ".01", "Two-element cubical quad: 500 MHz, .01 wavelength",
                   {"  0  8.5", "  0  9.0", "  0 FT.   0.2 IN.", "   2 FT.   1.3 IN.",
                    "  0 FT.   4.5 IN.", "  2.0 FT.   0.1 IN.", "  0 FT.   4.3 IN."}}));

// Where the screen shows each figure: the spreaders in two parts (three
// characters of feet, four of inches), the table rows from column 53.
const FigurePlace kPlaces[] = {{kLabels[0], 13, 42, {52, 3, 4}}, {kLabels[1], 13, 7, {18, 3, 4}},
                               {kLabels[2], 15, 53},            {kLabels[3], 17, 53},
                               {kLabels[4], 18, 53},            {kLabels[5], 20, 53},
                               {kLabels[6], 21, 53}};

struct Design {
    std::string frequency;
    std::string spacing;
};

void PrintTo(const Design& design, std::ostream* out) {
    *out << design.frequency << " " << design.spacing;
}

class QuadAnswerOnScreenTest : public LineCommandTest, public ::testing::WithParamInterface<Design> {};

TEST_P(QuadAnswerOnScreenTest, EveryTextStandsWhereTheScreenShowsIt) {
    const Design& design = GetParam();
    ProgramVariables variables;
    backend.type(design.frequency + kEnter + design.spacing + kEnter);
    ASSERT_EQ(run([&] { design_two_element_quad(variables); }), Outcome::script_ended);
    const FigureReport report = answer_of(kCubicalQuadEntry, {design.frequency, design.spacing});

    ASSERT_EQ(report.figures.size(), std::size(kPlaces));
    expect_on_screen(report, kPlaces);
}

INSTANTIATE_TEST_SUITE_P(Designs, QuadAnswerOnScreenTest,
                         ::testing::Values(Design{"14.2", ".15"}, Design{".5", "1"}, Design{"50", ".15"},
                                           Design{"50.1", ".15"}, Design{"2.231", ".15"},
                                           Design{".504", ".21"}, Design{"500", ".01"}));

// The loop constant turns from the HF 984 to the VHF 1005 just above 50 MHz.
TEST(QuadFigures, LoopConstantByFrequency) {
    const struct {
        float frequency;
        float loop_constant;
    } cases[] = {{0.5f, 984}, {14.2f, 984}, {50, 984}, {50.1f, 1005}, {144.2f, 1005}, {500, 1005}};
    for (const auto& expected : cases) {
        const QuadFigures figures = two_element_quad_figures(expected.frequency, 0.15f);
        EXPECT_EQ(figures.loop_constant, expected.loop_constant) << expected.frequency << " MHz";
    }
}

// Arguments the command refuses, with the message it gives. The frequency
// is judged first, as the screen asks for it first.
struct Refusal {
    std::vector<std::string_view> arguments;
    std::string message;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << ::testing::PrintToString(refusal.arguments);
}

class QuadRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(QuadRefusalTest, SaysWhy) {
    const Refusal& refusal = GetParam();
    EXPECT_EQ(refusal_of(kCubicalQuadEntry, refusal.arguments), refusal.message);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, QuadRefusalTest,
    ::testing::Values(
        Refusal{{".49", ".15"}, "frequency: .49 is out of range (.5 to 500 MHz)"},
        Refusal{{"500.01", ".15"}, "frequency: 500.01 is out of range (.5 to 500 MHz)"},
        Refusal{{"14.2", "0"}, "spacing: 0 is out of range (.01 to 1 wavelength)"},
        // Just under the float of 0.01.
        Refusal{{"14.2", ".009"}, "spacing: .009 is out of range (.01 to 1 wavelength)"},
        Refusal{{"14.2", "1.01"}, "spacing: 1.01 is out of range (.01 to 1 wavelength)"},
        Refusal{{"MHz", ".15"}, "frequency: \"MHz\" is not a number (.5 to 500 MHz)"},
        Refusal{{"14.2", "1/4"}, "spacing: \"1/4\" is not a number (.01 to 1 wavelength)"},
        Refusal{{"501", "x"}, "frequency: 501 is out of range (.5 to 500 MHz)"}));

TEST(CubicalQuadCommand, TakesExactlyTwoArguments) {
    EXPECT_EQ(refusal_of(kCubicalQuadEntry, {"14.2"}), "wrong count");
    EXPECT_EQ(refusal_of(kCubicalQuadEntry, {"14.2", ".15", "1"}), "wrong count");
}

}  // namespace
