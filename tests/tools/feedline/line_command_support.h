// Helpers of the feed-line command tests: a command called with a list of
// arguments, what it says when it refuses them, and the check that every
// text a command answers stands on the result screen where the screen
// shows that figure.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/console_fixture.h"
#include "widgets/figure_report.h"

// Report lines compare and print by label and text.
inline bool operator==(const FigureLine& a, const FigureLine& b) { return a.label == b.label && a.text == b.text; }

inline void PrintTo(const FigureLine& line, std::ostream* out) {
    *out << line.label << ": \"" << line.text << "\"";
}

inline FigureReport answer_of(const LineCommand& command, const std::vector<std::string_view>& arguments) {
    return command.answer(arguments);
}

// The BadArgument message; "wrong count" for WrongArgumentCount; "answered"
// when the command gives an answer.
inline std::string refusal_of(const LineCommand& command, const std::vector<std::string_view>& arguments) {
    try {
        command.answer(arguments);
    } catch (const BadArgument& refusal) {
        return refusal.message;
    } catch (const WrongArgumentCount&) {
        return "wrong count";
    }
    return "answered";
}

// Where a figure stands on the result screen: at (row, column), or, for a
// figure shown in two parts, its first part (first_length characters) there
// and the second part at second_column.
struct FigurePlace {
    std::string_view label;
    int row;
    int column;
    int first_length = 0;
    int second_column = 0;
};

class LineCommandTest : public ConsoleTest {
protected:
    void expect_on_screen(const FigureReport& report, std::span<const FigurePlace> places) const {
        for (const FigureLine& line : report.lines) {
            const FigurePlace* place = nullptr;
            for (const FigurePlace& candidate : places) {
                if (candidate.label == line.label) place = &candidate;
            }
            if (place == nullptr) {
                ADD_FAILURE() << "no place on the screen for " << line.label;
                continue;
            }
            const int length = static_cast<int>(line.text.size());
            if (place->first_length == 0) {
                EXPECT_EQ(text(place->row, place->column, length), line.text) << line.label;
            } else {
                const std::string shown =
                    text(place->row, place->column, place->first_length) + " " +
                    text(place->row, place->second_column, length - place->first_length - 1);
                EXPECT_EQ(shown, line.text) << line.label;
            }
        }
    }
};
