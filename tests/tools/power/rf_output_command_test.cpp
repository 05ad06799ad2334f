// The rf-output command's figures stand in the results where the screen
// shows them, after their labels, for the same amplifier typed.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/power/rf_output.h"
#include "support/line_command_support.h"
#include "tools/power/rf_output.h"

namespace {

// An amplifier as the command takes it and as the screens are typed.
struct AmplifierCase {
    std::vector<std::string_view> arguments;
    const char* keys;
};

const AmplifierCase kAmplifiers[] = {
    {{"13.8", "20", "AB"}, "Y13.8\r20\rA\r"},
    {{"13.8", "20", "B"}, "Y13.8\r20\rB\r"},
    // A nonlinear class: the screen covers the peak envelope power.
    {{"13.8", "20", "C"}, "Y13.8\r20\rC\r"},
    // An empty field on the screen is 0.
    {{"0", "0.0", "AB"}, "Y\r\rA\r"},
    {{"2.1", "25", "AB"}, "Y2.1\r25\rA\r"},
    // The largest values the fields take: the figures run over the frame.
    {{"99999", "999", "B"}, "Y99999\r999\rB\r"},
};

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
    for (const AmplifierCase& c : kAmplifiers) {
        backend = ScriptedBackend{};
        backend.type(c.keys);
        ASSERT_EQ(run([&] { rf_output_tool(variables); }), Outcome::script_ended) << c.keys;
        const FigureReport report = answer_of(kRfOutputEntry, c.arguments);
        ASSERT_LE(report.figures.size(), std::size(kFigurePlaces)) << c.keys;
        SCOPED_TRACE(c.keys);
        expect_on_screen(report, kFigurePlaces);
    }
}

}  // namespace
