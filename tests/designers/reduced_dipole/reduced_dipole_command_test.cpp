// The reduced dipole's answer against its plans screen: each figure's text
// is what the plans screen shows at its place for the same inputs.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "designers/reduced_dipole/reduced_dipole.h"
#include "support/line_command_support.h"

namespace {

// The same design as arguments and typed on the screens.
struct ScreenCase {
    std::vector<std::string_view> arguments;
    const char* keys;
};

const ScreenCase kDesigns[] = {
    {{"14.2", "70", "1.5", "4"}, "Y14.2\r3\r1\r1\r"},
    {{"7.15", "50%", "2.50", "6"}, "Y7.15\r5\r3\r2\r"},
    {{"0.5", "90", "1.5", "4"}, "Y0.5\r1\r1\r1\r"},
    {{"14.2", "30", "3", "10"}, "Y14.2\r7\r4\r4\r"},
};

class ReducedDipoleCommandScreenTest : public LineCommandTest {
protected:
    ProgramVariables variables;
};

// Where the plans screen shows each figure's text: the heading's frequency,
// then one row each below the sketch, after the label (from column 18) and
// its arrow; only blanks follow a text up to the frame in column 78.
constexpr int kFrame = 78;

FigurePlace below_sketch(std::string_view label, int row) {
    return {.label = label, .row = row, .column = 47, .label_at = {row, 18}, .room_ends = kFrame};
}

const FigurePlace kFigurePlaces[] = {
    {.label = "Reduced Size Dipole Plans for", .row = 3, .column = 51, .label_at = {3, 21}, .room_ends = kFrame},
    below_sketch("The Full Length is", 10),
    below_sketch("The Reduced Length is", 11),
    below_sketch("The Load Inductance is", 12),
    below_sketch("The Coil Diameter is", 13),
    below_sketch("The Coil Pitch is", 14),
    below_sketch("The Coil Length is", 15),
    below_sketch("The Coil Form Length is", 16),
    below_sketch("The Number of Turns Used is", 17),
    below_sketch("Antenna Legs -A- are", 18),
    below_sketch("Antenna legs -B- are", 19),
};

TEST_F(ReducedDipoleCommandScreenTest, EveryFigureStandsOnThePlansScreen) {
    for (const ScreenCase& c : kDesigns) {
        backend = ScriptedBackend{};
        backend.type(c.keys);
        ASSERT_EQ(run([&] { design_reduced_dipole(variables); }), Outcome::script_ended) << c.keys;
        const FigureReport report = answer_of(kReducedDipoleEntry, c.arguments);
        ASSERT_EQ(report.figures.size(), std::size(kFigurePlaces)) << c.keys;
        SCOPED_TRACE(report.title);
        expect_on_screen(report, kFigurePlaces);
    }
}

}  // namespace
