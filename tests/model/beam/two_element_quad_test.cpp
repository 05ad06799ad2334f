// The two-element quad's answer without a screen: the title, both
// spreaders and the table for a few designs, each figure's value and unit,
// the loop constant chosen by frequency, and the arguments it refuses.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/beam/two_element_quad.h"
#include "shell/shown_figures.h"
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

// Each figure carries its stored length in feet: the spreaders twice the
// arm, whose feet and inches the sketch doubles apart, the table the
// lengths it splits.
TEST(QuadFigureValues, EveryLengthIsTheStoredFeet) {
    const std::array<float QuadFigures::*, 7> kLengths = {
        &QuadFigures::driven_spreader, &QuadFigures::reflector_spreader, &QuadFigures::spacing,
        &QuadFigures::reflector_loop,  &QuadFigures::reflector_arm,      &QuadFigures::driven_loop,
        &QuadFigures::driven_arm};
    const struct {
        float frequency;
        float spacing;
    } designs[] = {{14.2f, 0.15f}, {0.5f, 1}, {500, 0.01f}};
    for (const auto& design : designs) {
        const QuadFigures lengths = two_element_quad_figures(design.frequency, design.spacing);
        FigureReport shown;
        shown.figures = two_element_quad_spreader_figures(lengths);
        for (Figure& figure : two_element_quad_table_figures(lengths)) shown.figures.push_back(std::move(figure));
        show_figures(kCubicalQuadEntry, shown);
        const std::vector<Figure>& figures = shown.figures;
        ASSERT_EQ(figures.size(), kLengths.size());
        for (std::size_t index = 0; index < kLengths.size(); ++index) {
            const Figure& figure = figures[index];
            SCOPED_TRACE(testing::Message() << design.frequency << " MHz, " << figure.label);
            EXPECT_EQ(figure.label, kLabels[index]);
            EXPECT_EQ(figure.unit, Unit::feet_inches);
            ASSERT_TRUE(figure.value.has_value());
            EXPECT_EQ(*figure.value, lengths.*kLengths[index]);
        }
        EXPECT_EQ(lengths.driven_spreader, 2 * lengths.driven_arm);
        EXPECT_EQ(lengths.reflector_spreader, 2 * lengths.reflector_arm);
    }
}

// At 14.2 MHz the reflector's arm is 12 ft 10.35 in; its spreader shows as
// 24 ft 20.7 in and is 25 ft 8.7 in long.
TEST(QuadFigureValues, SpreaderIsTwiceTheArmNotItsShownParts) {
    const QuadFigures lengths = two_element_quad_figures(14.2f, 0.15f);
    EXPECT_FLOAT_EQ(lengths.reflector_arm, 12.862372f);
    EXPECT_FLOAT_EQ(lengths.reflector_spreader, 25.724745f);
}

TEST(CubicalQuadCommand, InputsAreTheFrequencyAndTheSpacing) {
    const FigureReport report = answer_of(kCubicalQuadEntry, {"14.2", ".15"});
    ASSERT_EQ(report.inputs.size(), 2u);
    EXPECT_EQ(report.inputs[0].name, "frequency");
    EXPECT_EQ(report.inputs[0].value, 14.2f);
    EXPECT_EQ(report.inputs[0].unit, Unit::mhz);
    EXPECT_EQ(report.inputs[1].name, "spacing");
    EXPECT_EQ(report.inputs[1].value, 0.15f);
    EXPECT_EQ(report.inputs[1].unit, Unit::wavelengths);
}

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
        Refusal{{".49", ".15"}, "frequency: \".49\" is out of range (0.5 to 500 MHz)"},
        Refusal{{"500.01", ".15"}, "frequency: \"500.01\" is out of range (0.5 to 500 MHz)"},
        Refusal{{"14.2", "0"}, "spacing: \"0\" is out of range (0.01 to 1 wavelength)"},
        // Just under the float of 0.01.
        Refusal{{"14.2", ".009"}, "spacing: \".009\" is out of range (0.01 to 1 wavelength)"},
        Refusal{{"14.2", "-.15"}, "spacing: \"-.15\" is out of range (0.01 to 1 wavelength)"},
        Refusal{{"14.2", "1.01"}, "spacing: \"1.01\" is out of range (0.01 to 1 wavelength)"},
        Refusal{{"MHz", ".15"}, "frequency: \"MHz\" is not a number (0.5 to 500 MHz)"},
        Refusal{{"14.2", "1/4"}, "spacing: \"1/4\" is not a number (0.01 to 1 wavelength)"},
        Refusal{{"501", "x"}, "frequency: \"501\" is out of range (0.5 to 500 MHz)"}));

TEST(CubicalQuadCommand, TakesExactlyTwoArguments) {
    EXPECT_EQ(refusal_of(kCubicalQuadEntry, {"14.2"}), "wrong count");
    EXPECT_EQ(refusal_of(kCubicalQuadEntry, {"14.2", ".15", "1"}), "wrong count");
}

}  // namespace
