// The RF output on the command line: the report for each class and a few
// amplifiers, that each figure's text is what the results show at its place
// for the same inputs, and the refused arguments with their messages.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/console_fixture.h"
#include "tools/power/rf_output.h"

namespace {

struct ExpectedLine {
    const char* label;
    const char* text;
};

struct ReportCase {
    std::vector<std::string_view> arguments;
    const char* keys;  // the same amplifier typed on the screens
    const char* title;
    std::vector<ExpectedLine> lines;
};

const ReportCase kReports[] = {
    {{"13.8", "20", "AB"},
     "Y13.8\r20\rA\r",
     "RF output of an amplifier: 13.8 V, 20 A, class AB",
     {{"THESE FIGURES ARE FOR CLASS", "AB1or2 OPERATION"},
      {"YOUR DC-INPUT WILL BE", " 276  WATTS"},
      {"YOUR EXPECTED 'RMS' RF-OUTPUT", " 110  WATTS"},    // 110.4 floored
      {"YOUR EXPECTED 'PEP' RF-OUTPUT", " 156  WATTS"}}},  // 156.1 floored
    {{"13.8", "20", "B"},
     "Y13.8\r20\rB\r",
     "RF output of an amplifier: 13.8 V, 20 A, class B",
     {{"THESE FIGURES ARE FOR CLASS", "B OPERATION"},
      {"YOUR DC-INPUT WILL BE", " 276  WATTS"},
      {"YOUR EXPECTED 'RMS' RF-OUTPUT", " 182  WATTS"},
      {"YOUR EXPECTED 'PEP' RF-OUTPUT", " 257  WATTS"}}},
    // A nonlinear class: the screen covers the peak envelope power.
    {{"13.8", "20", "C"},
     "Y13.8\r20\rC\r",
     "RF output of an amplifier: 13.8 V, 20 A, class C",
     {{"THESE FIGURES ARE FOR CLASS", "C OPERATION"},
      {"YOUR DC-INPUT WILL BE", " 276  WATTS"},
      {"YOUR EXPECTED 'RMS' RF-OUTPUT", " 207  WATTS"}}},
    // An empty field on the screen is 0; the PEP line still shows its 0.
    {{"0", "0.0", "AB"},
     "Y\r\rA\r",
     "RF output of an amplifier: 0 V, 0.0 A, class AB",
     {{"THESE FIGURES ARE FOR CLASS", "AB1or2 OPERATION"},
      {"YOUR DC-INPUT WILL BE", " 0  WATTS"},
      {"YOUR EXPECTED 'RMS' RF-OUTPUT", " 0  WATTS"},
      {"YOUR EXPECTED 'PEP' RF-OUTPUT", " 0  WATTS"}}},
    // The product is rounded once: 21 W, not 20.
    {{"2.1", "25", "AB"},
     "Y2.1\r25\rA\r",
     "RF output of an amplifier: 2.1 V, 25 A, class AB",
     {{"THESE FIGURES ARE FOR CLASS", "AB1or2 OPERATION"},
      {"YOUR DC-INPUT WILL BE", " 52.5  WATTS"},
      {"YOUR EXPECTED 'RMS' RF-OUTPUT", " 21  WATTS"},
      {"YOUR EXPECTED 'PEP' RF-OUTPUT", " 29  WATTS"}}},
    // The largest values the fields take: the figures run over the frame.
    {{"99999", "999", "B"},
     "Y99999\r999\rB\r",
     "RF output of an amplifier: 99999 V, 999 A, class B",
     {{"THESE FIGURES ARE FOR CLASS", "B OPERATION"},
      {"YOUR DC-INPUT WILL BE", " 9.9899E+07  WATTS"},
      {"YOUR EXPECTED 'RMS' RF-OUTPUT", " 6.593334E+07  WATTS"},
      {"YOUR EXPECTED 'PEP' RF-OUTPUT", " 9.322975E+07  WATTS"}}},
};

FigureReport answer(const std::vector<std::string_view>& arguments) {
    return kRfOutputCommand.answer(arguments);
}

TEST(RfOutputCommand, ReportsTheResults) {
    for (const ReportCase& c : kReports) {
        const FigureReport report = answer(c.arguments);
        EXPECT_EQ(report.title, c.title);
        ASSERT_EQ(report.lines.size(), c.lines.size()) << c.title;
        for (std::size_t i = 0; i < report.lines.size(); ++i) {
            EXPECT_EQ(report.lines[i].label, c.lines[i].label) << c.title << ", line " << i;
            EXPECT_EQ(report.lines[i].text, c.lines[i].text) << c.title << ", line " << i;
        }
    }
}

class RfOutputCommandScreenTest : public ConsoleTest {
protected:
    ProgramVariables variables;
};

// Where the results show each figure's text, right after its label: the
// class in the heading, the DC input, the RMS and the PEP.
struct FigurePlace {
    int row;
    int column;
};

constexpr FigurePlace kFigurePlaces[] = {{12, 48}, {14, 53}, {16, 53}, {18, 53}};

TEST_F(RfOutputCommandScreenTest, EveryFigureStandsInTheResults) {
    for (const ReportCase& c : kReports) {
        backend = ScriptedBackend{};
        backend.type(c.keys);
        ASSERT_EQ(run([&] { rf_output_tool(variables); }), Outcome::script_ended) << c.title;
        const FigureReport report = answer(c.arguments);
        ASSERT_LE(report.lines.size(), std::size(kFigurePlaces)) << c.title;
        for (std::size_t i = 0; i < report.lines.size(); ++i) {
            const FigureLine& line = report.lines[i];
            const FigurePlace place = kFigurePlaces[i];
            const int length = static_cast<int>(line.text.size());
            EXPECT_EQ(text(place.row, place.column, length), line.text)
                << c.title << ": " << line.label;
            const std::size_t label_at = row(place.row).find(line.label);
            ASSERT_NE(label_at, std::string::npos) << c.title << ": " << line.label;
            EXPECT_LT(static_cast<int>(label_at) + 1, place.column) << "the label comes first";
            EXPECT_EQ(text(place.row, place.column + length, 1), " ")
                << "the figure's text ends there: " << line.label;
        }
    }
}

struct RefusalCase {
    std::vector<std::string_view> arguments;
    const char* message;
};

TEST(RfOutputCommand, RefusesArgumentsTheFieldsWouldNotTake) {
    const RefusalCase cases[] = {
        {{"100000", "20", "AB"}, "voltage: 100000 is out of range (0 to 99999 V)"},
        {{"-13.8", "20", "AB"}, "voltage: \"-13.8\" is not a number (0 to 99999 V)"},
        {{"13.8V", "20", "AB"}, "voltage: \"13.8V\" is not a number (0 to 99999 V)"},
        {{"13.8", "1000", "AB"}, "current: 1000 is out of range (0 to 999 A)"},
        {{"13.8", "", "AB"}, "current: \"\" is not a number (0 to 999 A)"},
        // The screen's letter for class AB names no class here.
        {{"13.8", "20", "A"}, "class: \"A\" is not AB, B or C"},
        {{"13.8", "20", "ab"}, "class: \"ab\" is not AB, B or C"},
        {{"13.8", "20", "AB1"}, "class: \"AB1\" is not AB, B or C"},
        {{"13.8", "20", "D"}, "class: \"D\" is not AB, B or C"},
    };
    for (const RefusalCase& c : cases) {
        try {
            answer(c.arguments);
            ADD_FAILURE() << "accepted, expected: " << c.message;
        } catch (const BadArgument& refusal) {
            EXPECT_EQ(refusal.message, c.message);
        }
    }
}

TEST(RfOutputCommand, WantsThreeArguments) {
    const std::vector<std::string_view> cases[] = {
        {}, {"13.8"}, {"13.8", "20"}, {"AB", "13.8", "20", "1"}};
    for (const std::vector<std::string_view>& arguments : cases) {
        EXPECT_THROW(answer(arguments), WrongArgumentCount) << arguments.size() << " arguments";
    }
}

}  // namespace
