// The small-terminal decision and message, the cursor shape, the final
// screen printed after the program ends, and the cell diff behind each
// refresh.
#include <gtest/gtest.h>

#include <set>
#include <utility>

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

TEST(TerminalLayout, SizeMessageSaysWhatIsNeededAndWhatThereIs) {
    const std::string message = size_message(20, 60);
    EXPECT_EQ(message, "Terminal too small: needs 80x25, has 60x20");
    EXPECT_LE(message.size(), 60u);
}

TEST(TerminalLayout, SizeMessageIsCutToANarrowTerminal) {
    EXPECT_EQ(size_message(25, 20), "Terminal too small: ");
    EXPECT_EQ(size_message(25, 0), "");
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
