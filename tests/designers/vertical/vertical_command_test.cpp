// The vertical on the command line: the title and figure lines for each
// kind, the same texts standing on the result and coil screens for the same
// inputs, and the arguments it refuses.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "designers/vertical/vertical.h"
#include "support/console_fixture.h"

namespace {

FigureReport answer(const std::vector<std::string_view>& arguments) {
    return kVerticalCommand.answer(arguments);
}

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
    const FigureReport report = answer(expected.arguments);
    EXPECT_EQ(report.title, expected.title);
    ASSERT_EQ(report.lines.size(), expected.lines.size());
    for (std::size_t i = 0; i < expected.lines.size(); ++i) {
        EXPECT_EQ(report.lines[i].label, expected.lines[i].label) << "line " << i;
        EXPECT_EQ(report.lines[i].text, expected.lines[i].text) << "line " << i;
    }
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

// Where the screens show each line: the result screen for the panel, the
// coil screen (after "Y" to the coil question) for the turns, which stand
// both in the measure and in the notes.
enum class Shown { on_result, on_coil };

struct Place {
    int row;
    int column;
};

struct ShownAt {
    std::string_view label;
    Shown screen;
    Place label_at;
    std::vector<Place> text_at;
};

const std::vector<ShownAt> kShownAt = {
    {"VERTICAL ANTENNA HEIGHT", Shown::on_result, {6, 30}, {{6, 58}}},
    {"LENGTH OF RADIAL", Shown::on_result, {8, 30}, {{8, 58}}},
    {"DESIGN FREQUENCY", Shown::on_result, {10, 30}, {{10, 58}}},
    {"START WITH THIS # TURNS", Shown::on_coil, {8, 30}, {{10, 40}, {18, 36}}},
};

const ShownAt* place_of(std::string_view label) {
    for (const ShownAt& shown : kShownAt) {
        if (shown.label == label) return &shown;
    }
    return nullptr;
}

struct SameInputs {
    std::string type_key;
    std::vector<std::string_view> arguments;
};

void PrintTo(const SameInputs& inputs, std::ostream* out) {
    for (const std::string_view argument : inputs.arguments) *out << argument << ' ';
}

class VerticalCommandScreenTest : public ConsoleTest,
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
    const FigureReport report = answer(GetParam().arguments);
    for (const Shown screen : {Shown::on_result, Shown::on_coil}) {
        bool shown_here = false;
        for (const FigureLine& line : report.lines) {
            const ShownAt* shown = place_of(line.label);
            ASSERT_NE(shown, nullptr) << "no place known for " << line.label;
            if (shown->screen != screen) continue;
            if (!shown_here) show(screen);
            shown_here = true;
            EXPECT_EQ(text(shown->label_at.row, shown->label_at.column,
                           static_cast<int>(line.label.size())),
                      line.label);
            for (const Place& place : shown->text_at) {
                EXPECT_EQ(text(place.row, place.column, static_cast<int>(line.text.size())),
                          line.text)
                    << line.label << " at row " << place.row;
            }
        }
    }
    // Each panel text is the whole figure: only blanks follow it up to the
    // panel's frame.
    show(Shown::on_result);
    for (const FigureLine& line : report.lines) {
        const ShownAt* shown = place_of(line.label);
        if (shown->screen != Shown::on_result) continue;
        const Place place = shown->text_at.front();
        EXPECT_EQ(trimmed_text(place.row, place.column, 74 - place.column), line.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, VerticalCommandScreenTest,
    ::testing::Values(SameInputs{"1", {"quarter", "14.2"}}, SameInputs{"1", {"quarter", "30"}},
                      SameInputs{"2", {"five-eighths", "1.2"}},
                      SameInputs{"2", {"five-eighths", "8"}},
                      SameInputs{"2", {"five-eighths", "29.99"}}));

// Arguments it refuses, with the message each refusal gives; an empty
// message stands for the wrong count, which shows the usage instead.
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
    if (refusal.message.empty()) {
        EXPECT_THROW(answer(refusal.arguments), WrongArgumentCount);
        return;
    }
    try {
        answer(refusal.arguments);
        ADD_FAILURE() << "accepted";
    } catch (const BadArgument& bad) {
        EXPECT_EQ(bad.message, refusal.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, VerticalCommandRefusalTest,
    ::testing::Values(
        Refusal{{}, ""}, Refusal{{"quarter"}, ""}, Refusal{{"14.2"}, ""},
        Refusal{{"quarter", "14.2", "50"}, ""},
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
