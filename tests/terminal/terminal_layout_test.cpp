// The small-terminal decision and message, the cursor shape, the final
// screen printed after the program ends, and the cell diff behind each
// refresh.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "console/terminal/screen_diff.h"
#include "console/terminal/terminal_layout.h"
#include "console/text_screen.h"

namespace {

TEST(TerminalLayout, ScreenNeedsEightyByTwentyFive) {
    struct Case {
        int rows, columns;
        bool fits;
    };
    const Case cases[] = {
        {25, 80, true}, {24, 80, false}, {25, 79, false}, {50, 200, true}, {1, 1, false}, {0, 0, false},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(screen_fits(entry.rows, entry.columns), entry.fits) << entry.columns << "x" << entry.rows;
    }
}

// The longest wording that fits the terminal's rows, wrapped between its
// phrases, then its words, and a word wider than the terminal after its "x".
TEST(TerminalLayout, SizeNoticeTakesTheLongestWordingThatFits) {
    struct Case {
        int rows, columns;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {20, 60, {"Terminal too small: needs 80x25, has 60x20"}},
        {24, 80, {"Terminal too small: needs 80x25, has 80x24"}},
        {10, 40, {"Terminal too small: needs 80x25,", "has 40x10"}},
        {3, 19, {"Terminal too small:", "needs 80x25,", "has 19x3"}},
        {3, 10, {"needs", "80x25,", "has 10x3"}},
        {2, 20, {"needs 80x25,", "has 20x2"}},
        {1, 30, {"needs 80x25, has 30x1"}},
        {1, 12, {"80x25 12x1"}},
        {4, 4, {"80x", "25", "4x4"}},
        {9, 1, {"8", "0", "x", "2", "5", "1", "x", "9"}},
        {1, 1, {"8"}},  // nothing readable fits in one cell
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(size_notice(entry.rows, entry.columns), entry.lines) << entry.columns << "x" << entry.rows;
    }
    EXPECT_TRUE(size_notice(0, 40).empty());
    EXPECT_TRUE(size_notice(10, 0).empty());
}

// Whatever the size, the notice stays inside the terminal, and as soon as
// there is room the size needed and the size there are both whole.
TEST(TerminalLayout, SizeNoticeFitsEveryTerminalAndKeepsTheSizesReadable) {
    for (int rows = 1; rows <= 30; ++rows) {
        for (int columns = 1; columns <= 120; ++columns) {
            if (screen_fits(rows, columns)) continue;
            SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
            const std::vector<std::string> lines = size_notice(rows, columns);
            ASSERT_FALSE(lines.empty());
            ASSERT_LE(lines.size(), static_cast<std::size_t>(rows));
            std::string all;
            for (const std::string& line : lines) {
                ASSERT_FALSE(line.empty());
                ASSERT_LE(line.size(), static_cast<std::size_t>(columns)) << line;
                for (char character : line) {
                    if (character != ' ') all += character;
                }
            }
            const std::string there = std::to_string(columns) + "x" + std::to_string(rows);
            const auto on_one_line = [&](const std::string& size) {
                for (const std::string& line : lines) {
                    if (line.find(size) != std::string::npos) return true;
                }
                return false;
            };
            if (rows >= 10) {
                // Down to one column: read from top to bottom.
                EXPECT_NE(all.find("80x25"), std::string::npos) << all;
                EXPECT_NE(all.find(there), std::string::npos) << all;
            }
            if (columns >= 6 && (rows >= 2 || columns >= 12)) {
                EXPECT_TRUE(on_one_line("80x25"));
                EXPECT_TRUE(on_one_line(there));
            }
        }
    }
}

TEST(TerminalLayout, FullCellCursorIsABlock) {
    EXPECT_EQ(cursor_shape_code(0, 7), 2);
    EXPECT_EQ(cursor_shape_code(4, 7), 2);
    EXPECT_EQ(cursor_shape_code(6, 7), 4);
}

class FinalScreen : public ::testing::Test {
protected:
    TextScreen screen;
    void write_at(int row, int column, std::string_view text) {
        screen.move_cursor(row, column);
        screen.write_text(text);
    }
};

TEST_F(FinalScreen, KeepsRowsInPlaceAndDropsTrailingBlanks) {
    screen.clear_screen();
    write_at(2, 2, "\xC9\xCD\xBB");  // ╔═╗
    write_at(11, 39, "73  ");
    const std::vector<std::string> lines = final_screen_lines(screen, true);
    ASSERT_EQ(lines.size(), 11u);  // rows 12 to 24 are empty and dropped
    EXPECT_EQ(lines[0], "");       // an empty first row is kept, so row 2 stays row 2
    EXPECT_EQ(lines[1], " ╔═╗");
    EXPECT_EQ(lines[10], std::string(38, ' ') + "73");
}

TEST_F(FinalScreen, AsciiLocaleGetsTheStandIns) {
    screen.clear_screen();
    write_at(1, 1, "\xC9\xCD\xBB\x11 OK");
    const std::vector<std::string> lines = final_screen_lines(screen, false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "+=+< OK");
}

TEST_F(FinalScreen, NulCellsAreBlankAndRowTwentyFiveIsNotPrinted) {
    screen.clear_screen();
    write_at(3, 1, std::string("A\0B\0", 4));
    write_at(25, 1, "X");
    const std::vector<std::string> lines = final_screen_lines(screen, true);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "A B");
}

TEST_F(FinalScreen, BlankScreenPrintsNothing) {
    screen.clear_screen();
    EXPECT_TRUE(final_screen_lines(screen, true).empty());
    EXPECT_EQ(final_screen_width(screen), 0);
}

// The width a terminal needs to print the final screen: its rightmost
// glyph in rows 1 to 24, blanks, code 0 and code 255 not counted.
TEST_F(FinalScreen, WidthIsTheRightmostGlyphOfTheScrollingArea) {
    struct Case {
        int row, column;
        std::string text;
        int width;
    };
    const Case cases[] = {
        {2, 2, "\xC9\xCD\xBB", 4},
        {11, 39, "73  ", 40},
        {5, 70, std::string("A\0\xFF", 3), 70},
        {24, 80, "\xBC", 80},
        {25, 80, "X", 0},  // row 25 is never printed
    };
    for (const Case& entry : cases) {
        screen.clear_screen();
        write_at(entry.row, entry.column, entry.text);
        EXPECT_EQ(final_screen_width(screen), entry.width) << entry.row << "," << entry.column;
    }
}

TEST(ScreenDiffTest, DrawsEverythingFirstThenOnlyChangedCells) {
    TextScreen screen;
    screen.clear_screen();
    ScreenDiff diff;
    std::set<std::pair<int, int>> drawn;
    auto record = [&](int row, int column, const Cell&) { drawn.insert({row, column}); };

    EXPECT_EQ(diff.update(screen, record), TextScreen::rows * TextScreen::columns);
    drawn.clear();
    EXPECT_EQ(diff.update(screen, record), 0);

    screen.move_cursor(3, 5);
    screen.write_text("AB");
    screen.move_cursor(7, 1);
    screen.set_colours(2, 0);
    screen.write_text(" ");  // same code as before, other colour
    diff.update(screen, record);
    EXPECT_EQ(drawn, (std::set<std::pair<int, int>>{{3, 5}, {3, 6}, {7, 1}}));

    diff.invalidate();
    EXPECT_EQ(diff.update(screen, record), TextScreen::rows * TextScreen::columns);
}

}  // namespace
