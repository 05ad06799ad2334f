// The coax-transformer command's figures stand on the result screen where
// the screen shows them, for cables by number or type and for a typed
// velocity factor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/feedline/coax_transformer.h"
#include "support/line_command_support.h"
#include "tools/feedline/coax_transformer.h"

namespace {

constexpr const char* kCable = "TYPE COAX";
constexpr const char* kFactor = "VELOCITY FACTOR";
constexpr const char* kLength = "1/4 WAVE TRANSFORMER";

class CoaxTransformerCommandOnScreen : public LineCommandTest {};

TEST_F(CoaxTransformerCommandOnScreen, ShowsTheSameFigures) {
    const FigurePlace places[] = {{kCable, 10, 40}, {kFactor, 12, 40}, {kLength, 14, 40, {51, 7}}};
    const struct {
        const char* keys;
        std::vector<std::string_view> arguments;
    } cases[] = {
        {"Y1\r14.2\r", {"1", "14.2"}},
        {"Y6\r14\r", {"RG58/U-foam", "14"}},
        {"Y11\r.75\r21.2\r", {"11", ".75", "21.2"}},
        {"Y11\r.99\r1\r", {"11", ".99", "1"}},
    };
    for (const auto& c : cases) {
        ProgramVariables variables;
        backend.type(c.keys);
        EXPECT_EQ(run([&] { coax_transformer_tool(variables); }), Outcome::script_ended);
        expect_on_screen(answer_of(kCoaxTransformerEntry, c.arguments), places);
    }
}

}  // namespace
