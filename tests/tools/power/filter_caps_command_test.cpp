// The filter capacitors on the command line: the report for a few supplies,
// that each figure's text is what the result screen shows at its place for
// the same inputs, and the refused arguments with their messages.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/line_command_support.h"
#include "tools/power/filter_caps.h"

namespace {

struct ReportCase {
    std::vector<std::string_view> arguments;
    const char* keys;  // the same supply typed on the input screen
    const char* title;
    std::vector<FigureLine> lines;
};

const ReportCase kReports[] = {
    {{"300", ".5"},
     "300\r.5\r",
     "Filter capacitors: 300 V, .5 A",
     {{"Transformer output voltage is", " 300  volts"},
      {"The amperage to be drawn is", " .5  amps"},
      {"The  Rl for this supply will be", " 600  ohms"},
      {"The low value for this cap is", " 22  mfd"},
      {"The high value for this cap is", " 44  mfd"}}},  // 2c = 44.23, floored
    // The inputs appear in the title as given.
    {{"12", "1.0"},
     "12\r1.0\r",
     "Filter capacitors: 12 V, 1.0 A",
     {{"Transformer output voltage is", " 12  volts"},
      {"The amperage to be drawn is", " 1  amps"},
      {"The  Rl for this supply will be", " 12  ohms"},
      {"The low value for this cap is", " 1105  mfd"},
      {"The high value for this cap is", " 2211  mfd"}}},
    // The largest load: c is below 1.
    {{"4000", "0.09"},
     "4000\r.09\r",
     "Filter capacitors: 4000 V, 0.09 A",
     {{"Transformer output voltage is", " 4000  volts"},
      {"The amperage to be drawn is", " .09  amps"},
      {"The  Rl for this supply will be", " 44444.44  ohms"},
      {"The low value for this cap is", " 0  mfd"},
      {"The high value for this cap is", " 0  mfd"}}},
    // c is stored as 23049 before it is cut down and doubled.
    {{"4.03", "7"},
     "4.03\r7\r",
     "Filter capacitors: 4.03 V, 7 A",
     {{"Transformer output voltage is", " 4.03  volts"},
      {"The amperage to be drawn is", " 7  amps"},
      {"The  Rl for this supply will be", " .5757143  ohms"},
      {"The low value for this cap is", " 23049  mfd"},
      {"The high value for this cap is", " 46098  mfd"}}},
};

TEST(FilterCapsCommand, ReportsTheResultFigures) {
    for (const ReportCase& c : kReports) {
        const FigureReport report = answer_of(kFilterCapsEntry, c.arguments);
        EXPECT_EQ(report.title, c.title);
        EXPECT_EQ(figure_lines(report), c.lines) << c.title;
    }
}

class FilterCapsCommandScreenTest : public LineCommandTest {
protected:
    ProgramVariables variables;
};

// Where the result screen shows each figure's text: after the label, which
// opens the line at column 15, and its arrow, on every other row from row
// 6. The text ends the line: only blanks follow it up to the inner frame
// in column 76.
FigurePlace figure_row(std::string_view label, int row) {
    return {.label = label, .row = row, .column = 51, .label_at = {row, 15}, .room_ends = 76};
}

const FigurePlace kFigurePlaces[] = {figure_row("Transformer output voltage is", 6),
                                     figure_row("The amperage to be drawn is", 8),
                                     figure_row("The  Rl for this supply will be", 10),
                                     figure_row("The low value for this cap is", 12),
                                     figure_row("The high value for this cap is", 14)};

TEST_F(FilterCapsCommandScreenTest, EveryFigureStandsOnTheResultScreen) {
    for (const ReportCase& c : kReports) {
        backend = ScriptedBackend{};
        backend.type(c.keys);
        ASSERT_EQ(run([&] { filter_caps_tool(variables); }), Outcome::script_ended) << c.title;
        const FigureReport report = answer_of(kFilterCapsEntry, c.arguments);
        ASSERT_EQ(report.figures.size(), std::size(kFigurePlaces)) << c.title;
        SCOPED_TRACE(c.title);
        expect_on_screen(report, kFigurePlaces);
    }
}

struct RefusalCase {
    std::vector<std::string_view> arguments;
    const char* message;
};

TEST(FilterCapsCommand, RefusesArgumentsTheFieldsWouldNotTake) {
    const RefusalCase cases[] = {
        {{"3.9", "1"}, "voltage: 3.9 is out of range (4 to 4000 V)"},
        {{"4001", "1"}, "voltage: 4001 is out of range (4 to 4000 V)"},
        {{"0", "1"}, "voltage: 0 is out of range (4 to 4000 V)"},
        {{"300V", "1"}, "voltage: \"300V\" is not a number (4 to 4000 V)"},
        {{"300", ".08"}, "current: .08 is out of range (.09 to 100 A)"},
        {{"300", "101"}, "current: 101 is out of range (.09 to 100 A)"},
        {{"300", "1/2"}, "current: \"1/2\" is not a number (.09 to 100 A)"},
        {{"300", ""}, "current: \"\" is not a number (.09 to 100 A)"},
    };
    for (const RefusalCase& c : cases) EXPECT_EQ(refusal_of(kFilterCapsEntry, c.arguments), c.message);
}

TEST(FilterCapsCommand, WantsTwoArguments) {
    const std::vector<std::string_view> cases[] = {{}, {"300"}, {"300", ".5", "1"}};
    for (const std::vector<std::string_view>& arguments : cases) {
        EXPECT_EQ(refusal_of(kFilterCapsEntry, arguments), "wrong count") << arguments.size() << " arguments";
    }
}

}  // namespace
