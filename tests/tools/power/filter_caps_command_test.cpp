// The filter-caps command's figures stand on the result screen where the
// screen shows them, after their labels, for the same supply typed.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/power/filter_caps.h"
#include "support/line_command_support.h"
#include "tools/power/filter_caps.h"

namespace {

// A supply as the command takes it and as the input screen is typed.
struct SupplyCase {
    std::vector<std::string_view> arguments;
    const char* keys;
};

const SupplyCase kSupplies[] = {
    {{"300", ".5"}, "300\r.5\r"},
    {{"12", "1.0"}, "12\r1.0\r"},
    {{"4000", "0.09"}, "4000\r.09\r"},
    {{"4.03", "7"}, "4.03\r7\r"},
};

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
    for (const SupplyCase& c : kSupplies) {
        backend = ScriptedBackend{};
        backend.type(c.keys);
        ASSERT_EQ(run([&] { filter_caps_tool(variables); }), Outcome::script_ended) << c.keys;
        const FigureReport report = answer_of(kFilterCapsEntry, c.arguments);
        ASSERT_EQ(report.figures.size(), std::size(kFigurePlaces)) << c.keys;
        SCOPED_TRACE(c.keys);
        expect_on_screen(report, kFigurePlaces);
    }
}

}  // namespace
