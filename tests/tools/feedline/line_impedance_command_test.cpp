// The line-impedance command's figures stand on the result lines where the
// screen shows them: ladder line and coax with a typed conductor or a wire
// gauge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/feedline/line_impedance.h"
#include "support/line_command_support.h"
#include "tools/feedline/line_impedance.h"

namespace {

// These labels are lookup keys: expect_on_screen pairs a report line with its place by exact label
// text, and a line whose label has no place fails the test.
constexpr const char* kLadder = "THE IMPEDANCE FOR THIS LINE IS";
constexpr const char* kCoax = "THE IMPEDANCE FOR THIS COAX IS";
constexpr const char* kRadius = "ENTER RADIUS OF CONDUCTOR";
constexpr const char* kInner = "ENTER DIAMETER OF INNER CONDUCTOR";

class LineImpedanceCommandOnScreen : public LineCommandTest {};

TEST_F(LineImpedanceCommandOnScreen, ShowsTheSameFigures) {
    // One table serves both line kinds, since places whose label a report lacks are never looked
    // up.
    const FigurePlace places[] = {{kLadder, 18, 52},
                                  {kCoax, 18, 57},
                                  {kRadius, 14, 43, {50, 6}},
                                  {kInner, 14, 51, {58, 6}}};
    // The keys answer the wire calculator question first, so a gauge is typed before the line kind
    // but comes last in the arguments: "Y14\rN.4\r" is 14 gauge, not ladder, shield .4.
    const struct {
        const char* keys;
        std::vector<std::string_view> arguments;
    } cases[] = {
        {"Y14\rY6\r", {"ladder", "6", "gauge:14"}},
        {"NY2\r.05\r", {"ladder", "2", ".05"}},
        {"NN.285\r.085\r", {"coax", ".285", ".085"}},
        {"Y14\rN.4\r", {"coax", ".4", "gauge:14"}},
        {"Y30\rN6\r", {"coax", "6", "gauge:30"}},
    };
    for (const auto& c : cases) {
        ProgramVariables variables;
        backend.type(c.keys);
        // The keys stop before USE AGAIN is answered, so the figures still stand on the screen for
        // the comparison.
        EXPECT_EQ(run([&] { line_impedance_tool(variables); }), Outcome::script_ended);
        expect_on_screen(answer_of(kLineImpedanceEntry, c.arguments), places);
    }
}

}  // namespace
