// The vertical on the command line: the title and figure lines for each
// kind, the same texts standing on the result and coil screens for the same
// inputs, and the arguments it refuses.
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

struct CommandAnswer {
    std::vector<std::string_view> arguments;
    std::string title;
    std::vector<FigureLine> lines;
};

void PrintTo(const CommandAnswer& answer, std::ostream* out) {
    for (const std::string_view argument : answer.arguments) *out << argument << ' ';
}

class VerticalCommandTest : public ::testing::TestWithParam<CommandAnswer> {};

TEST_P(VerticalCommandTest, GivesTheScreensFigureTexts) {
    const CommandAnswer& expected = GetParam();
    const FigureReport report = answer_of(kVerticalEntry, expected.arguments);
    EXPECT_EQ(report.title, expected.title);
    EXPECT_EQ(figure_lines(report), expected.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, VerticalCommandTest,
    ::testing::Values(
        CommandAnswer{{"quarter", "14.2"},
                      "Quarter-wave vertical: 14.2 MHz",
                      {{"VERTICAL ANTENNA HEIGHT", " 16  ft  5  in"},
                       {"LENGTH OF RADIAL", " 8  ft  2  in"},
                       {"DESIGN FREQUENCY", " 14.2  mhz"}}},
        // The lowest and highest frequencies the screen takes.
        CommandAnswer{{"quarter", "1"},
                      "Quarter-wave vertical: 1 MHz",
                      {{"VERTICAL ANTENNA HEIGHT", " 234  ft  0  in"},
                       {"LENGTH OF RADIAL", " 117  ft  0  in"},
                       {"DESIGN FREQUENCY", " 1  mhz"}}},
        CommandAnswer{{"quarter", "30"},
                      "Quarter-wave vertical: 30 MHz",
                      {{"VERTICAL ANTENNA HEIGHT", " 7  ft  9  in"},
                       {"LENGTH OF RADIAL", " 3  ft  10  in"},
                       {"DESIGN FREQUENCY", " 30  mhz"}}},
        // A five-eighths wave adds its coil's turns: 10 above 8 MHz.
        CommandAnswer{{"five-eighths", "14.2"},
                      "Five-eighths-wave vertical: 14.2 MHz",
                      {{"VERTICAL ANTENNA HEIGHT", " 41  ft  2  in"},
                       {"LENGTH OF RADIAL", " 12  ft  8  in"},
                       {"DESIGN FREQUENCY", " 14.2  mhz"},
                       {"START WITH THIS # TURNS", " 10 "}}},
        // The radial from the stored height, cut to 149 ft 11 in.
        CommandAnswer{{"five-eighths", "1.2"},
                      "Five-eighths-wave vertical: 1.2 MHz",
                      {{"VERTICAL ANTENNA HEIGHT", " 487  ft  5  in"},
                       {"LENGTH OF RADIAL", " 149  ft  11  in"},
                       {"DESIGN FREQUENCY", " 1.2  mhz"},
                       {"START WITH THIS # TURNS", " 40 "}}},
        // Exactly 8 MHz takes the long coil; the frequency as given stays
        // in the title.
        CommandAnswer{{"five-eighths", "8.0"},
                      "Five-eighths-wave vertical: 8.0 MHz",
                      {{"VERTICAL ANTENNA HEIGHT", " 73  ft  1  in"},
                       {"LENGTH OF RADIAL", " 22  ft  6  in"},
                       {"DESIGN FREQUENCY", " 8  mhz"},
                       {"START WITH THIS # TURNS", " 40 "}}}));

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

// Arguments it refuses, with the message each refusal gives; "wrong count"
// for the count that shows the usage instead.
struct Refusal {
    std::vector<std::string_view> arguments;
    std::string message;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.arguments.size() << " arguments:";
    for (const std::string_view argument : refusal.arguments) *out << " \"" << argument << '"';
}

class VerticalCommandRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(VerticalCommandRefusalTest, SaysWhy) {
    const Refusal& refusal = GetParam();
    EXPECT_EQ(refusal_of(kVerticalEntry, refusal.arguments), refusal.message);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, VerticalCommandRefusalTest,
    ::testing::Values(
        Refusal{{}, "wrong count"}, Refusal{{"quarter"}, "wrong count"}, Refusal{{"14.2"}, "wrong count"},
        Refusal{{"quarter", "14.2", "50"}, "wrong count"},
        Refusal{{"half", "14.2"}, "type: \"half\" is not quarter or five-eighths"},
        // The kind is named as the usage spells it, not by the screen's key.
        Refusal{{"1", "14.2"}, "type: \"1\" is not quarter or five-eighths"},
        Refusal{{"Quarter", "14.2"}, "type: \"Quarter\" is not quarter or five-eighths"},
        Refusal{{"quarter", "30.5"}, "frequency: 30.5 is out of range (1 to 30 MHz)"},
        Refusal{{"five-eighths", "0.99"}, "frequency: 0.99 is out of range (1 to 30 MHz)"},
        Refusal{{"quarter", "0"}, "frequency: 0 is out of range (1 to 30 MHz)"},
        // The screen's field ends a number at "/"; the command line takes
        // only the number.
        Refusal{{"quarter", "1/4"}, "frequency: \"1/4\" is not a number (1 to 30 MHz)"},
        Refusal{{"five-eighths", "14,2"}, "frequency: \"14,2\" is not a number (1 to 30 MHz)"},
        Refusal{{"quarter", ""}, "frequency: \"\" is not a number (1 to 30 MHz)"},
        Refusal{{"quarter", "-5"}, "frequency: \"-5\" is not a number (1 to 30 MHz)"}));

}  // namespace
