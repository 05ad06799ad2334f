// The RF output on the command line: the report for each class and a few
// amplifiers, that each figure's text is what the results show at its place
// for the same inputs, and the refused arguments with their messages.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/line_command_support.h"
#include "tools/power/rf_output.h"

namespace {

struct ReportCase {
    std::vector<std::string_view> arguments;
    const char* keys;  // the same amplifier typed on the screens
    const char* title;
    std::vector<FigureLine> lines;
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

TEST(RfOutputCommand, ReportsTheResults) {
    for (const ReportCase& c : kReports) {
        const FigureReport report = answer_of(kRfOutputEntry, c.arguments);
        EXPECT_EQ(report.title, c.title);
        EXPECT_EQ(figure_lines(report), c.lines) << c.title;
    }
}

class RfOutputCommandScreenTest : public LineCommandTest {
protected:
    ProgramVariables variables;
};

// Where the results show each figure's text, after its label and arrow:
// the class in the heading, the DC input, the RMS and the PEP. The largest
// figures run over the frame, so only the blank after a text is sure.
const FigurePlace kFigurePlaces[] = {
    {.label = "THESE FIGURES ARE FOR CLASS", .row = 12, .column = 48, .label_at = {12, 20}},
    {.label = "YOUR DC-INPUT WILL BE", .row = 14, .column = 53, .label_at = {14, 15}},
    {.label = "YOUR EXPECTED 'RMS' RF-OUTPUT", .row = 16, .column = 53, .label_at = {16, 15}},
    {.label = "YOUR EXPECTED 'PEP' RF-OUTPUT", .row = 18, .column = 53, .label_at = {18, 15}},
};

TEST_F(RfOutputCommandScreenTest, EveryFigureStandsInTheResults) {
    for (const ReportCase& c : kReports) {
        backend = ScriptedBackend{};
        backend.type(c.keys);
        ASSERT_EQ(run([&] { rf_output_tool(variables); }), Outcome::script_ended) << c.title;
        const FigureReport report = answer_of(kRfOutputEntry, c.arguments);
        ASSERT_LE(report.figures.size(), std::size(kFigurePlaces)) << c.title;
        SCOPED_TRACE(c.title);
        expect_on_screen(report, kFigurePlaces);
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
    for (const RefusalCase& c : cases) EXPECT_EQ(refusal_of(kRfOutputEntry, c.arguments), c.message);
}

TEST(RfOutputCommand, WantsThreeArguments) {
    const std::vector<std::string_view> cases[] = {
        {}, {"13.8"}, {"13.8", "20"}, {"AB", "13.8", "20", "1"}};
    for (const std::vector<std::string_view>& arguments : cases) {
        EXPECT_EQ(refusal_of(kRfOutputEntry, arguments), "wrong count") << arguments.size() << " arguments";
    }
}

}  // namespace
