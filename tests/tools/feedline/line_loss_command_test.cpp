// The line-loss command in its two forms, the loss typed and the loss read
// off the table: its answers, the same figures on the answer screen, and
// the arguments it refuses, the table readings it does not keep among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/line_command_support.h"
#include "tools/feedline/line_loss.h"

namespace {

constexpr const char* kOperating = "OPERATING FREQ.";
constexpr const char* kTransmitter = "TRANSMITTER OUTPUT";
constexpr const char* kFeedline = "FEEDLINE LENGTH";
constexpr const char* kLossPer100 = "LOSS PER 100 FT.";
constexpr const char* kTotalLoss = "TOTAL LINE LOSS";
constexpr const char* kPowerLost = "TOTAL POWER LOSS";
constexpr const char* kToAntenna = "POWER TO ANTENNA";
constexpr const char* kGain = "ANTENNA GAIN IS";
constexpr const char* kErp = "ERP";

TEST(LineLossCommand, Answers) {
    const struct {
        std::vector<std::string_view> arguments;
        const char* title;
        std::vector<FigureLine> lines;
    } cases[] = {
        // A typed loss asks no operating frequency: no line for it.
        {{"1", "100", "100", "3"},
         "Line loss and ERP: loss 1 dB per 100 ft, 100 W, 100 ft, gain 3 dB",
         {{kTransmitter, " 100 WATTS"},
          {kFeedline, " 100 FEET"},
          {kLossPer100, "  1.0  DB"},
          {kTotalLoss, " 1.0  DB"},
          {kPowerLost, "  21 WATTS"},
          {kToAntenna, "  79 WATTS"},
          {kGain, "    3 DB"},
          {kErp, " 158  WATTS"}}},
        // RG-8 at 14 MHz: 0.55 + 4 * 1.45 / 90 = 0.614 dB per 100 ft.
        {{"14", "10", "100", ".55", "2", "100", "100", "0"},
         "Line loss and ERP: 14 MHz, listed 10 and 100 MHz at .55 and 2 dB per 100 ft, 100 W, 100 ft, gain 0 dB",
         {{kOperating, " 14.0 MHZ"},
          {kTransmitter, " 100 WATTS"},
          {kFeedline, " 100 FEET"},
          {kLossPer100, "  0.6  DB"},
          {kTotalLoss, " 0.6  DB"},
          {kPowerLost, "  13 WATTS"},
          {kToAntenna, "  87 WATTS"},
          {kGain, "    0 DB"},
          {kErp, "  87  WATTS"}}},
        // Listed frequencies count in whole MHz: 1.9 is 1 and 10.9 is 10.
        {{"5", "1.9", "10.9", "1", "10", "100", "100", "0"},
         "Line loss and ERP: 5 MHz, listed 1.9 and 10.9 MHz at 1 and 10 dB per 100 ft, 100 W, 100 ft, gain 0 dB",
         {{kOperating, "  5.0 MHZ"},
          {kTransmitter, " 100 WATTS"},
          {kFeedline, " 100 FEET"},
          {kLossPer100, "  5.0  DB"},
          {kTotalLoss, " 5.0  DB"},
          {kPowerLost, "  68 WATTS"},
          {kToAntenna, "  32 WATTS"},
          {kGain, "    0 DB"},
          {kErp, "  32  WATTS"}}},
        // The largest reading kept, over the longest line; the figures too
        // wide for their templates in the overflow form.
        {{"3", "1", "2", ".5", "19.5", "2500", "1000", "30"},
         "Line loss and ERP: 3 MHz, listed 1 and 2 MHz at .5 and 19.5 dB per 100 ft, 2500 W, 1000 ft, gain 30 dB",
         {{kOperating, "  3.0 MHZ"},
          {kTransmitter, "2500 WATTS"},
          {kFeedline, "1000 FEET"},
          {kLossPer100, " 38.5  DB"},
          {kTotalLoss, "%385.0  DB"},
          {kPowerLost, "2500 WATTS"},
          {kToAntenna, "   0 WATTS"},
          {kGain, "   30 DB"},
          {kErp, "   0  WATTS"}}},
        {{"1", "100", "100", "30"},
         "Line loss and ERP: loss 1 dB per 100 ft, 100 W, 100 ft, gain 30 dB",
         {{kTransmitter, " 100 WATTS"},
          {kFeedline, " 100 FEET"},
          {kLossPer100, "  1.0  DB"},
          {kTotalLoss, " 1.0  DB"},
          {kPowerLost, "  21 WATTS"},
          {kToAntenna, "  79 WATTS"},
          {kGain, "   30 DB"},
          {kErp, "%79433  WATTS"}}},
    };
    for (const auto& c : cases) {
        const FigureReport report = answer_of(kLineLossEntry, c.arguments);
        EXPECT_EQ(report.title, c.title);
        EXPECT_EQ(figure_lines(report), c.lines) << c.title;
    }
}

class LineLossCommandOnScreen : public LineCommandTest {};

TEST_F(LineLossCommandOnScreen, ShowsTheSameFigures) {
    // The two boxes of figures end at their frames, in columns 38 and 76:
    // the right one's watts fill it up to the frame.
    const FigurePlace places[] = {{.label = kOperating, .row = 8, .column = 26, .room_ends = 38},
                                  {.label = kTransmitter, .row = 10, .column = 26, .room_ends = 38},
                                  {.label = kFeedline, .row = 12, .column = 26, .room_ends = 38},
                                  {.label = kLossPer100, .row = 14, .column = 26, .room_ends = 38},
                                  {.label = kTotalLoss, .row = 8, .column = 66, .room_ends = 76},
                                  {.label = kPowerLost, .row = 10, .column = 66, .room_ends = 76},
                                  {.label = kToAntenna, .row = 12, .column = 66, .room_ends = 76},
                                  {.label = kGain, .row = 14, .column = 66, .room_ends = 76},
                                  {kErp, 19, 41}};
    const struct {
        const char* keys;
        std::vector<std::string_view> arguments;
    } cases[] = {
        {"N1\r100\r100\r3\r", {"1", "100", "100", "3"}},
        {"Y14\r10\r100\r.55\r2\r100\r100\r0\r", {"14", "10", "100", ".55", "2", "100", "100", "0"}},
        {"Y2304\r400\r1000\r8.5\r14\r1000\r250\r6\r", {"2304", "400", "1000", "8.5", "14", "1000", "250", "6"}},
        {"N.01\r2500\r10\r30\r", {".01", "2500", "10", "30"}},
    };
    for (const auto& c : cases) {
        ProgramVariables variables;
        backend.type(c.keys);
        EXPECT_EQ(run([&] { line_loss_tool(variables); }), Outcome::script_ended);
        expect_on_screen(answer_of(kLineLossEntry, c.arguments), places);
    }
}

TEST(LineLossCommand, Refusals) {
    const struct {
        std::vector<std::string_view> arguments;
        const char* message;
    } cases[] = {
        // Equal listed frequencies (after flooring) leave nothing to
        // interpolate between.
        {{"14", "10", "10.9", ".55", "2", "100", "100", "0"},
         "higher listed frequency: 10.9 counts as 10 MHz, the same as the lower one: there is nothing to "
         "interpolate between"},
        // Readings outside 0.01 to 38.5 dB per 100 ft.
        {{"3", "1", "2", ".6", "19.6", "100", "100", "0"},
         "table reading: the loss comes to 38.6 dB per 100 ft, outside 0.01 to 38.5 dB per 100 ft"},
        {{"1", "2", "3", "1", "3", "100", "100", "0"},
         "table reading: the loss comes to -1 dB per 100 ft, outside 0.01 to 38.5 dB per 100 ft"},
        // Values out of range, and what is not a number.
        {{"20.1", "100", "100", "3"}, "loss: 20.1 is out of range (.01 to 20 dB per 100 ft)"},
        {{".009", "100", "100", "3"}, "loss: .009 is out of range (.01 to 20 dB per 100 ft)"},
        {{"1", "2501", "100", "3"}, "power: 2501 is out of range (.5 to 2500 W)"},
        {{"1", ".4", "100", "3"}, "power: .4 is out of range (.5 to 2500 W)"},
        {{"1", "100", "9", "3"}, "length: 9 is out of range (10 to 1000 ft)"},
        {{"1", "100", "1001", "3"}, "length: 1001 is out of range (10 to 1000 ft)"},
        {{"1", "100", "100", "31"}, "gain: 31 is out of range (0 to 30 dB)"},
        {{"1", "100", "100", "-3"}, "gain: \"-3\" is not a number (0 to 30 dB)"},
        {{"5001", "10", "100", ".55", "2", "100", "100", "0"},
         "operating frequency: 5001 is out of range (.5 to 5000 MHz)"},
        {{"14", ".5", "100", ".55", "2", "100", "100", "0"},
         "lower listed frequency: .5 is out of range (1 to 1000 MHz, counted in whole MHz)"},
        {{"14", "10", "1001", ".55", "2", "100", "100", "0"},
         "higher listed frequency: 1001 is out of range (1 to 1000 MHz, counted in whole MHz)"},
        {{"14", "10", "1e3", ".55", "2", "100", "100", "0"},
         "higher listed frequency: \"1e3\" is not a number (1 to 1000 MHz, counted in whole MHz)"},
        {{"14", "10", "100", "20.01", "2", "100", "100", "0"},
         "loss at the lower frequency: 20.01 is out of range (.01 to 20 dB per 100 ft)"},
        {{"14", "10", "100", ".55", "0", "100", "100", "0"},
         "loss at the higher frequency: 0 is out of range (.01 to 20 dB per 100 ft)"},
        // Four arguments or eight; nothing else.
        {{"1", "100", "100"}, "wrong count"},
        {{"1", "100", "100", "3", "0"}, "wrong count"},
        {{"14", "10", "100", ".55", "2", "100", "100", "0", "1"}, "wrong count"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal_of(kLineLossEntry, c.arguments), c.message);
}

}  // namespace
