// The vertical without a screen: the stored height and radial, the answer's
// title, texts, values and units for each kind, and the arguments it
// refuses.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/vertical/vertical.h"
#include "shell/shown_figures.h"
#include "support/line_command_support.h"

namespace {

// The figures themselves, as stored: the radial is the stored height over
// the divisor, and the inches are cut, never rounded or carried.
struct StoredDesign {
    VerticalKind kind;
    float frequency;
    float height_feet;
    float radial_feet;
    FeetInches height;
    FeetInches radial;
};

void PrintTo(const StoredDesign& design, std::ostream* out) {
    *out << (design.kind == VerticalKind::quarter_wave ? "quarter " : "five-eighths ")
         << design.frequency << " MHz";
}

class VerticalDesignTest : public ::testing::TestWithParam<StoredDesign> {};

TEST_P(VerticalDesignTest, StoresHeightAndRadialAndCutsTheInches) {
    const StoredDesign& expected = GetParam();
    const VerticalDesign design = vertical_design(expected.kind, expected.frequency);
    EXPECT_EQ(design.kind, expected.kind);
    EXPECT_EQ(design.frequency, expected.frequency);
    EXPECT_EQ(design.height_feet, expected.height_feet);
    EXPECT_EQ(design.radial_feet, expected.radial_feet);
    EXPECT_EQ(design.height.feet, expected.height.feet);
    EXPECT_EQ(design.height.inches, expected.height.inches);
    EXPECT_EQ(design.radial.feet, expected.radial.feet);
    EXPECT_EQ(design.radial.inches, expected.radial.inches);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, VerticalDesignTest,
    ::testing::Values(
        StoredDesign{VerticalKind::quarter_wave, 14.2f, 16.4788742f, 8.2394371f, {16, 5}, {8, 2}},
        StoredDesign{VerticalKind::quarter_wave, 30.0f, 7.80000019f, 3.9000001f, {7, 9}, {3, 10}},
        StoredDesign{VerticalKind::five_eighths_wave, 30.0f, 19.5f, 6.0f, {19, 6}, {6, 0}},
        // 180 / F would round to 150 ft; the stored height gives less.
        StoredDesign{VerticalKind::five_eighths_wave, 1.2f, 487.499969f, 149.999985f, {487, 5},
                     {149, 11}}));

struct CommandAnswer {
    std::vector<std::string_view> arguments;
    std::string title;
    std::vector<FigureLine> lines;
};

void PrintTo(const CommandAnswer& answer, std::ostream* out) {
    for (const std::string_view argument : answer.arguments) *out << argument << ' ';
}

class VerticalCommandTest : public ::testing::TestWithParam<CommandAnswer> {};

TEST_P(VerticalCommandTest, GivesTheScreensFigureTexts) {
    const CommandAnswer& expected = GetParam();
    const FigureReport report = answer_of(kVerticalEntry, expected.arguments);
    EXPECT_EQ(report.title, expected.title);
    EXPECT_EQ(figure_lines(report), expected.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, VerticalCommandTest,
    ::testing::Values(
        CommandAnswer{{"quarter", "14.2"},
                      "Quarter-wave vertical: 14.2 MHz",
                      {{"VERTICAL ANTENNA HEIGHT", " 16  ft  5  in"},
                       {"LENGTH OF RADIAL", " 8  ft  2  in"},
                       {"DESIGN FREQUENCY", " 14.2  mhz"}}},
        // The lowest and highest frequencies the screen takes.
        CommandAnswer{{"quarter", "1"},
                      "Quarter-wave vertical: 1 MHz",
                      {{"VERTICAL ANTENNA HEIGHT", " 234  ft  0  in"},
                       {"LENGTH OF RADIAL", " 117  ft  0  in"},
                       {"DESIGN FREQUENCY", " 1  mhz"}}},
        CommandAnswer{{"quarter", "30"},
                      "Quarter-wave vertical: 30 MHz",
                      {{"VERTICAL ANTENNA HEIGHT", " 7  ft  9  in"},
                       {"LENGTH OF RADIAL", " 3  ft  10  in"},
                       {"DESIGN FREQUENCY", " 30  mhz"}}},
        // A five-eighths wave adds its coil's turns: 10 above 8 MHz.
        CommandAnswer{{"five-eighths", "14.2"},
                      "Five-eighths-wave vertical: 14.2 MHz",
                      {{"VERTICAL ANTENNA HEIGHT", " 41  ft  2  in"},
                       {"LENGTH OF RADIAL", " 12  ft  8  in"},
                       {"DESIGN FREQUENCY", " 14.2  mhz"},
                       {"START WITH THIS # TURNS", " 10 "}}},
        // The radial from the stored height, cut to 149 ft 11 in.
        CommandAnswer{{"five-eighths", "1.2"},
                      "Five-eighths-wave vertical: 1.2 MHz",
                      {{"VERTICAL ANTENNA HEIGHT", " 487  ft  5  in"},
                       {"LENGTH OF RADIAL", " 149  ft  11  in"},
                       {"DESIGN FREQUENCY", " 1.2  mhz"},
                       {"START WITH THIS # TURNS", " 40 "}}},
        // Exactly 8 MHz takes the long coil; the frequency as given stays
        // in the title.
        CommandAnswer{{"five-eighths", "8.0"},
                      "Five-eighths-wave vertical: 8.0 MHz",
                      {{"VERTICAL ANTENNA HEIGHT", " 73  ft  1  in"},
                       {"LENGTH OF RADIAL", " 22  ft  6  in"},
                       {"DESIGN FREQUENCY", " 8  mhz"},
                       {"START WITH THIS # TURNS", " 40 "}}}));

// Each figure carries the number its text is made from: the height and the
// radial in feet before their inches are cut, the frequency in MHz; a
// five-eighths wave adds the coil's turns.
struct FigureValue {
    std::string_view label;
    float value;
    Unit unit;
};

TEST(VerticalFigureValues, StoredNumbersAndUnits) {
    const struct {
        VerticalKind kind;
        float frequency;
    } designs[] = {{VerticalKind::quarter_wave, 14.2f},
                   {VerticalKind::five_eighths_wave, 1.2f},
                   {VerticalKind::five_eighths_wave, 29.99f}};
    for (const auto& design : designs) {
        const VerticalDesign stored = vertical_design(design.kind, design.frequency);
        const FigureValue expected[] = {{"VERTICAL ANTENNA HEIGHT", stored.height_feet, Unit::feet_inches},
                                        {"LENGTH OF RADIAL", stored.radial_feet, Unit::feet_inches},
                                        {"DESIGN FREQUENCY", design.frequency, Unit::mhz}};
        FigureReport shown;
        shown.figures = vertical_panel_figures(stored);
        show_figures(kVerticalEntry, shown);
        const std::vector<Figure>& figures = shown.figures;
        ASSERT_EQ(figures.size(), std::size(expected));
        for (std::size_t index = 0; index < figures.size(); ++index) {
            SCOPED_TRACE(testing::Message() << design.frequency << " MHz, " << expected[index].label);
            EXPECT_EQ(figures[index].label, expected[index].label);
            EXPECT_EQ(figures[index].value, expected[index].value);
            EXPECT_EQ(figures[index].unit, expected[index].unit);
        }
    }
}

// 487.49997 ft is shown as 487 ft 5 in; the report keeps the feet.
TEST(VerticalFigureValues, AnswerCarriesTheUncutFeetAndTheTurns) {
    const FigureReport report = answer_of(kVerticalEntry, {"five-eighths", "1.2"});
    ASSERT_EQ(report.figures.size(), 4u);
    EXPECT_EQ(report.figures[0].value, 487.499969f);
    EXPECT_EQ(report.figures[1].value, 149.999985f);
    EXPECT_EQ(report.figures[3].label, "START WITH THIS # TURNS");
    EXPECT_EQ(report.figures[3].value, 40.0f);
    EXPECT_EQ(report.figures[3].unit, Unit::turns);
}

TEST(VerticalCommand, InputsAreTheKindWordAndTheFrequency) {
    const FigureReport report = answer_of(kVerticalEntry, {"five-eighths", "14.20"});
    ASSERT_EQ(report.inputs.size(), 2u);
    EXPECT_EQ(report.inputs[0].name, "type");
    EXPECT_EQ(report.inputs[0].value, std::nullopt);
    EXPECT_EQ(report.inputs[0].unit, Unit::none);
    EXPECT_EQ(report.inputs[0].word, "five-eighths");
    EXPECT_EQ(report.inputs[1].name, "frequency");
    EXPECT_EQ(report.inputs[1].value, 14.2f);
    EXPECT_EQ(report.inputs[1].unit, Unit::mhz);
}

TEST(VerticalCommand, NameAndUsage) {
    EXPECT_EQ(kVerticalEntry.command, "vertical");
    EXPECT_EQ(entry_usage(kVerticalEntry), "quarter|five-eighths FREQUENCY_MHZ");
}

// Arguments it refuses, with the message each refusal gives; "wrong count"
// for the count that shows the usage instead.
struct Refusal {
    std::vector<std::string_view> arguments;
    std::string message;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.arguments.size() << " arguments:";
    for (const std::string_view argument : refusal.arguments) *out << " \"" << argument << '"';
}

class VerticalCommandRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(VerticalCommandRefusalTest, SaysWhy) {
    const Refusal& refusal = GetParam();
    EXPECT_EQ(refusal_of(kVerticalEntry, refusal.arguments), refusal.message);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, VerticalCommandRefusalTest,
    ::testing::Values(
        Refusal{{}, "wrong count"}, Refusal{{"quarter"}, "wrong count"}, Refusal{{"14.2"}, "wrong count"},
        Refusal{{"quarter", "14.2", "50"}, "wrong count"},
        Refusal{{"half", "14.2"}, "type: \"half\" is not quarter or five-eighths"},
        // The kind is named as the usage spells it, not by the screen's key.
        Refusal{{"1", "14.2"}, "type: \"1\" is not quarter or five-eighths"},
        Refusal{{"Quarter-wave", "14.2"}, "type: \"Quarter-wave\" is not quarter or five-eighths"},
        Refusal{{"quarter", "30.5"}, "frequency: \"30.5\" is out of range (1 to 30 MHz)"},
        Refusal{{"five-eighths", "0.99"}, "frequency: \"0.99\" is out of range (1 to 30 MHz)"},
        Refusal{{"quarter", "0"}, "frequency: \"0\" is out of range (1 to 30 MHz)"},
        // The screen's field ends a number at "/"; the command line takes
        // only the number.
        Refusal{{"quarter", "1/4"}, "frequency: \"1/4\" is not a number (1 to 30 MHz)"},
        Refusal{{"five-eighths", "14,2"}, "frequency: \"14,2\" is not a number (1 to 30 MHz)"},
        Refusal{{"quarter", ""}, "frequency: \"\" is not a number (1 to 30 MHz)"},
        Refusal{{"quarter", "-5"}, "frequency: \"-5\" is out of range (1 to 30 MHz)"}));

}  // namespace
