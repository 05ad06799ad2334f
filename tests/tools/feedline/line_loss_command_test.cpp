// The line-loss command's figures stand on the answer screen where the
// screen shows them, in both forms: the loss typed and the loss read off
// the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/feedline/line_loss.h"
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

}  // namespace
