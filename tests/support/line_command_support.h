// Helpers of the command tests: report lines that compare and print, a
// command called with a list of arguments, what it says when it refuses
// them, and the check that every text a command answers stands on the
// result screen where the screen shows that figure.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/console_fixture.h"
#include "model/entry.h"

// Report lines compare and print by label and text, so a report's lines
// compare with an expected vector in one EXPECT_EQ.
bool operator==(const FigureLine& a, const FigureLine& b);
void PrintTo(const FigureLine& line, std::ostream* out);

// Report lines from labels and texts given in the same order.
std::vector<FigureLine> lines_of(std::span<const std::string_view> labels,
                                 std::span<const std::string> texts);

// The command's answer for arguments given as a braced list.
FigureReport answer_of(const Entry& command, const std::vector<std::string_view>& arguments);

// The BadArgument message; "wrong count" for WrongArgumentCount; "answered"
// when the command gives an answer.
std::string refusal_of(const Entry& command, const std::vector<std::string_view>& arguments);

// A (row, column) on the screen; {0, 0} when none is given.
struct ScreenPoint {
    int row = 0;
    int column = 0;
};

// A figure the screen shows in two parts: its second part stands at
// `second_column` of the same row, and the report joins the parts with one
// blank. The length of one part is given (the other is the rest of the
// text), or of both, and then the text is exactly that long.
struct TwoParts {
    int second_column = 0;
    int first_length = 0;
    int second_length = 0;
};

// Where a figure of a report stands on the screen: its text (or its first
// part) at (row, column). A figure the screen shows at several places has
// one entry for each, all under its label.
struct FigurePlace {
    std::string_view label;  // the report line's label
    int row;
    int column;
    TwoParts parts = {};        // second_column 0: one text from the column
    ScreenPoint label_at = {};  // where the screen writes the label; {0, 0}: not checked
    // The column where the figure's room ends (a frame, the next text):
    // the text stops short of it and only blanks stand between. 0: one
    // blank follows the text, unless it reaches the last column.
    int room_ends = 0;
};

class LineCommandTest : public ConsoleTest {
protected:
    // Checks every line of the report at each place given for its label: a
    // line with no place fails. Each text stands whole where the screen
    // shows it, its label (where given) at its place, and the figure ends
    // where its text ends.
    void expect_on_screen(const FigureReport& report, std::span<const FigurePlace> places) const;

private:
    void expect_at_place(const FigureLine& line, const FigurePlace& place) const;
};
