// The vertical's answer against its screens: every text of the
// command-line answer stands on the result or the coil screen where that
// screen shows it, for the same inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "designers/vertical/vertical.h"
#include "support/line_command_support.h"

namespace {

// Where the screens show each line: the result screen for the panel, each
// text the whole figure (only blanks follow it up to the panel's frame);
// the coil screen (after "Y" to the coil question) for the turns, which
// stand both in the measure, filling the gap in its arrow, and in the
// notes.
enum class Shown { on_result, on_coil };

const FigurePlace kResultPlaces[] = {
    {.label = "VERTICAL ANTENNA HEIGHT", .row = 6, .column = 58, .label_at = {6, 30}, .room_ends = 74},
    {.label = "LENGTH OF RADIAL", .row = 8, .column = 58, .label_at = {8, 30}, .room_ends = 74},
    {.label = "DESIGN FREQUENCY", .row = 10, .column = 58, .label_at = {10, 30}, .room_ends = 74},
};
const FigurePlace kCoilPlaces[] = {
    {.label = "START WITH THIS # TURNS", .row = 10, .column = 40, .label_at = {8, 30}, .room_ends = 44},
    {.label = "START WITH THIS # TURNS", .row = 18, .column = 36, .label_at = {8, 30}},
};

std::span<const FigurePlace> places_on(Shown screen) {
    if (screen == Shown::on_coil) return kCoilPlaces;
    return kResultPlaces;
}

bool placed_on(Shown screen, const FigureLine& line) {
    return std::ranges::any_of(places_on(screen),
                               [&](const FigurePlace& place) { return place.label == line.label; });
}

// The report with only the lines the screen shows.
FigureReport shown_on(Shown screen, const FigureReport& report) {
    FigureReport shown{report.title, {}, {}};
    for (const Figure& figure : report.figures) {
        if (placed_on(screen, {figure.label, figure.text()})) shown.figures.push_back(figure);
    }
    return shown;
}

struct SameInputs {
    std::string type_key;
    std::vector<std::string_view> arguments;
};

void PrintTo(const SameInputs& inputs, std::ostream* out) {
    for (const std::string_view argument : inputs.arguments) *out << argument << ' ';
}

class VerticalCommandScreenTest : public LineCommandTest,
                                  public ::testing::WithParamInterface<SameInputs> {
protected:
    // Runs the designer to the result screen, or on to the coil screen.
    void show(Shown screen) {
        const SameInputs& inputs = GetParam();
        backend.type("Y" + inputs.type_key + kEnter + std::string(inputs.arguments[1]) + kEnter +
                     (screen == Shown::on_coil ? "Y" : ""));
        ProgramVariables variables;
        ASSERT_EQ(run([&] { design_vertical(variables); }), Outcome::script_ended);
    }
};

TEST_P(VerticalCommandScreenTest, EveryLineStandsWhereTheScreenShowsIt) {
    const FigureReport report = answer_of(kVerticalEntry, GetParam().arguments);
    for (const FigureLine& line : figure_lines(report)) {
        ASSERT_TRUE(placed_on(Shown::on_result, line) || placed_on(Shown::on_coil, line))
            << "no place known for " << line.label;
    }
    for (const Shown screen : {Shown::on_result, Shown::on_coil}) {
        const FigureReport shown = shown_on(screen, report);
        if (shown.figures.empty()) continue;
        show(screen);
        expect_on_screen(shown, places_on(screen));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, VerticalCommandScreenTest,
    ::testing::Values(SameInputs{"1", {"quarter", "14.2"}}, SameInputs{"1", {"quarter", "30"}},
                      SameInputs{"2", {"five-eighths", "1.2"}},
                      SameInputs{"2", {"five-eighths", "8"}},
                      SameInputs{"2", {"five-eighths", "29.99"}}));

}  // namespace
