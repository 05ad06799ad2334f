// The q-match command's figure stands on the result line where the screen
// shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/feedline/q_match.h"
#include "support/line_command_support.h"
#include "tools/feedline/q_match.h"

namespace {

// Types two impedance pairs into the q-match tool and passes the same pairs to the command's
// entry, then looks for the command's figure under its label at row 19, column 54. Each case must
// give the same numbers both ways, as keys and as arguments.
constexpr const char* kSection = "MATCHING SECTION IMPEDANCE IN OHMS";

class QMatchCommandOnScreen : public LineCommandTest {};

TEST_F(QMatchCommandOnScreen, ShowsTheSameFigure) {
    const FigurePlace places[] = {{kSection, 19, 54}};
    const struct {
        const char* keys;
        std::vector<std::string_view> arguments;
    } cases[] = {{"37.5\r75\r", {"37.5", "75"}}, {"2000\r999\r", {"2000", "999"}}};
    for (const auto& c : cases) {
        ProgramVariables variables;
        backend.type(c.keys);
        EXPECT_EQ(run([&] { q_match_tool(variables); }), Outcome::script_ended);
        expect_on_screen(answer_of(kQMatchEntry, c.arguments), places);
    }
}

}  // namespace
