// The Yagi on the command line: the title and every length for a few
// frequencies, each text standing where the result screen shows it, and the
// arguments it refuses.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "designers/beam/yagi.h"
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

// Where the screen shows each length: the row, the feet (three
// characters) and the inches (four) at their columns.
const FigurePlace kPlaces[] = {{kLabels[0], 18, 38, {44, 3, 4}}, {kLabels[1], 7, 63, {70, 3, 4}},
                               {kLabels[2], 8, 63, {70, 3, 4}},  {kLabels[3], 9, 63, {70, 3, 4}},
                               {kLabels[4], 10, 63, {70, 3, 4}}, {kLabels[5], 11, 63, {70, 3, 4}},
                               {kLabels[6], 16, 63, {70, 3, 4}}, {kLabels[7], 17, 63, {70, 3, 4}},
                               {kLabels[8], 18, 63, {70, 3, 4}}, {kLabels[9], 19, 63, {70, 3, 4}}};

class YagiAnswerOnScreenTest : public LineCommandTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(YagiAnswerOnScreenTest, EveryTextStandsWhereTheScreenShowsIt) {
    const std::string& frequency = GetParam();
    ProgramVariables variables;
    backend.type(frequency + kEnter);
    ASSERT_EQ(run([&] { design_yagi(variables); }), Outcome::script_ended);
    const FigureReport report = answer_of(kYagiEntry, {frequency});

    ASSERT_EQ(report.figures.size(), std::size(kPlaces));
    expect_on_screen(report, kPlaces);
}

INSTANTIATE_TEST_SUITE_P(Frequencies, YagiAnswerOnScreenTest,
                         ::testing::Values("14.2", "1.8", "1300", "2.38", "163.84", "1.800199"));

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
        Refusal{{"1.79"}, "frequency: 1.79 is out of range (1.8 to 1300 MHz)"},
        Refusal{{"1301"}, "frequency: 1301 is out of range (1.8 to 1300 MHz)"},
        // Seven digits below 1.8 still read below the float of 1.8.
        Refusal{{"1.799999"}, "frequency: 1.799999 is out of range (1.8 to 1300 MHz)"},
        Refusal{{"0"}, "frequency: 0 is out of range (1.8 to 1300 MHz)"},
        // The screen's field reads "14/2" as 14; an argument must be a plain number.
        Refusal{{"14/2"}, "frequency: \"14/2\" is not a number (1.8 to 1300 MHz)"},
        Refusal{{""}, "frequency: \"\" is not a number (1.8 to 1300 MHz)"},
        Refusal{{"-14.2"}, "frequency: \"-14.2\" is not a number (1.8 to 1300 MHz)"},
        Refusal{{"14.2 MHz"}, "frequency: \"14.2 MHz\" is not a number (1.8 to 1300 MHz)"}));

TEST(YagiCommand, TakesExactlyOneArgument) {
    EXPECT_EQ(refusal_of(kYagiEntry, {}), "wrong count");
    EXPECT_EQ(refusal_of(kYagiEntry, {"14.2", "1"}), "wrong count");
}

}  // namespace
