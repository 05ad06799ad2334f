// The Yagi's answer without a screen: the title, inputs and every length's
// text, value and unit for a few frequencies, and the arguments it refuses.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/beam/yagi.h"
#include "shell/shown_figures.h"
#include "support/line_command_support.h"

namespace {

TEST(YagiCommand, NameAndUsage) {
    EXPECT_EQ(kYagiEntry.command, "yagi");
    EXPECT_EQ(entry_usage(kYagiEntry), "FREQUENCY_MHZ");
    EXPECT_FALSE(kYagiEntry.summary.empty());
}

// The labels in the order the screen writes the figures: the boom first,
// then the element table, then the spacing table.
const std::array<std::string_view, 10> kLabels = {
    "OVERALL BOOM LENGTH IS (ft, in)", "REF (ft, in)", "DIV (ft, in)", "D/1 (ft, in)",
    "D/2 (ft, in)",  "D/3 (ft, in)", "SP1 (ft, in)", "SP2 (ft, in)", "SP3 (ft, in)", "SP4 (ft, in)"};

// Feet through "###", one blank, inches through "##.#".
struct YagiAnswer {
    std::string frequency;
    std::string title;
    std::array<std::string, 10> texts;  // in the order of kLabels
};

void PrintTo(const YagiAnswer& expected, std::ostream* out) { *out << expected.frequency; }

class YagiAnswerTest : public ::testing::TestWithParam<YagiAnswer> {};

// No console is active here: an answer that drew anything would end the
// test with the program-end exception.
TEST_P(YagiAnswerTest, TitleAndEveryLength) {
    const YagiAnswer& expected = GetParam();
    const FigureReport report = answer_of(kYagiEntry, {expected.frequency});

    EXPECT_EQ(report.title, expected.title);
    EXPECT_EQ(figure_lines(report), lines_of(kLabels, expected.texts));
}

INSTANTIATE_TEST_SUITE_P(
    Frequencies, YagiAnswerTest,
    ::testing::Values(
        YagiAnswer{"14.2", "Five-element Yagi: 14.2 MHz",
                   {" 57  4.9", " 34  6.1", " 32 10.4", " 31  2.6", " 30  7.2", " 29 11.8", " 14  5.0",
                    " 10  4.7", " 13 10.3", " 17  8.9"}},
        // The lowest and highest frequencies accepted.
        YagiAnswer{"1.8", "Five-element Yagi: 1.8 MHz",
                   {"445 11.8", "272  2.7", "259  3.1", "246  3.6", "241  4.4", "236  6.5", "113  8.5",
                    " 82  0.0", "109  4.0", "139 11.4"}},
        YagiAnswer{"1300", "Five-element Yagi: 1300 MHz",
                   {"  1  7.4", "  0  4.5", "  0  4.3", "  0  4.1", "  0  4.0", "  0  3.9", "  0  1.9",
                    "  0  1.4", "  0  1.8", "  0  2.3"}},
        // SP1 is 85 ft 11.96 in: 12.0 inches, not carried into the feet.
        YagiAnswer{"2.38", "Five-element Yagi: 2.38 MHz",
                   {"337  6.5", "205 10.6", "196  0.9", "186  3.3", "182  6.6", "178 10.8", " 85 12.0",
                    " 62  0.2", " 82  8.3", "105 10.1"}},
        // The frequency is named as given.
        YagiAnswer{"014.20", "Five-element Yagi: 014.20 MHz",
                   {" 57  4.9", " 34  6.1", " 32 10.4", " 31  2.6", " 30  7.2", " 29 11.8", " 14  5.0",
                    " 10  4.7", " 13 10.3", " 17  8.9"}}));

// Each figure carries the stored length in inches, the number the feet and
// inches are split from, not the rounded text.
TEST(YagiFigureValues, EveryLengthIsTheStoredInches) {
    const std::array<float YagiFigures::*, 10> kLengths = {
        &YagiFigures::boom,      &YagiFigures::reflector, &YagiFigures::driven,   &YagiFigures::director1,
        &YagiFigures::director2, &YagiFigures::director3, &YagiFigures::spacing1, &YagiFigures::spacing2,
        &YagiFigures::spacing3,  &YagiFigures::spacing4};
    for (const float frequency : {14.2f, 2.38f, 1300.0f}) {
        const YagiFigures lengths = yagi_figures(frequency);
        FigureReport shown;
        shown.figures = yagi_length_figures(lengths);
        show_figures(kYagiEntry, shown);
        const std::vector<Figure>& figures = shown.figures;
        ASSERT_EQ(figures.size(), kLengths.size());
        for (std::size_t index = 0; index < kLengths.size(); ++index) {
            const Figure& figure = figures[index];
            SCOPED_TRACE(testing::Message() << frequency << " MHz, " << figure.label);
            EXPECT_EQ(figure.label, kLabels[index]);
            EXPECT_EQ(figure.unit, Unit::inch_length);
            ASSERT_TRUE(figure.value.has_value());
            EXPECT_EQ(*figure.value, lengths.*kLengths[index]);
        }
    }
}

// The stored lengths themselves at 14.2 MHz, in inches: 5600 / F for the
// driven element, the boom four spacings and a foot. The boom's 688.88
// inches show as 57 ft 4.9 in.
TEST(YagiFigureValues, LengthsAt14MHz) {
    const YagiFigures lengths = yagi_figures(14.2f);
    EXPECT_FLOAT_EQ(lengths.driven, 394.36621f);
    EXPECT_FLOAT_EQ(lengths.reflector, 414.08453f);
    EXPECT_FLOAT_EQ(lengths.director1, 374.64789f);
    EXPECT_FLOAT_EQ(lengths.spacing1, 172.96225f);
    EXPECT_FLOAT_EQ(lengths.boom, 688.88116f);
}

TEST(YagiCommand, InputIsTheFrequencyInMHz) {
    const FigureReport report = answer_of(kYagiEntry, {"014.20"});
    ASSERT_EQ(report.inputs.size(), 1u);
    EXPECT_EQ(report.inputs[0].name, "frequency");
    EXPECT_EQ(report.inputs[0].value, 14.2f);
    EXPECT_EQ(report.inputs[0].unit, Unit::mhz);
    EXPECT_EQ(report.inputs[0].word, "");
}

// Arguments the command refuses, with the message it gives.
struct Refusal {
    std::vector<std::string_view> arguments;
    std::string message;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << ::testing::PrintToString(refusal.arguments);
}

class YagiRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(YagiRefusalTest, SaysWhy) {
    const Refusal& refusal = GetParam();
    EXPECT_EQ(refusal_of(kYagiEntry, refusal.arguments), refusal.message);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, YagiRefusalTest,
    ::testing::Values(
        Refusal{{"1.79"}, "frequency: \"1.79\" is out of range (1.8 to 1300 MHz)"},
        Refusal{{"1301"}, "frequency: \"1301\" is out of range (1.8 to 1300 MHz)"},
        // Seven digits below 1.8 still read below the float of 1.8.
        Refusal{{"1.799999"}, "frequency: \"1.799999\" is out of range (1.8 to 1300 MHz)"},
        Refusal{{"0"}, "frequency: \"0\" is out of range (1.8 to 1300 MHz)"},
        // A sign is read, and the value judged.
        Refusal{{"-14.2"}, "frequency: \"-14.2\" is out of range (1.8 to 1300 MHz)"},
        // The screen's field reads "14/2" as 14; an argument must be a plain number.
        Refusal{{"14/2"}, "frequency: \"14/2\" is not a number (1.8 to 1300 MHz)"},
        Refusal{{""}, "frequency: \"\" is not a number (1.8 to 1300 MHz)"},
        Refusal{{"14.2 MHz"}, "frequency: \"14.2 MHz\" is not a number (1.8 to 1300 MHz)"}));

TEST(YagiCommand, TakesExactlyOneArgument) {
    EXPECT_EQ(refusal_of(kYagiEntry, {}), "wrong count");
    EXPECT_EQ(refusal_of(kYagiEntry, {"14.2", "1"}), "wrong count");
}

}  // namespace
