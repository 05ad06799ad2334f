// Double-line frames: corners, sides, edges, and no scrolling at row 24.
#include <gtest/gtest.h>

#include "support/console_fixture.h"
#include "widgets/box.h"

namespace {

using BoxTest = ConsoleTest;

TEST_F(BoxTest, FullWidthFrameDownToRow24DoesNotScroll) {
    move_cursor(1, 1);
    write_text("above");
    // Arguments run left column, right column, top row, bottom row, whereas code() and text() take
    // the row first.
    draw_box(1, 80, 2, 24);
    // Row 1 sits just above the frame, so scrolling the whole screen by one line would lose this
    // text.
    EXPECT_EQ(row(1), "above");
    EXPECT_EQ(code(2, 1), 201);
    EXPECT_EQ(code(2, 80), 187);
    EXPECT_EQ(code(24, 1), 200);
    EXPECT_EQ(code(24, 80), 188);
    for (int r = 3; r <= 23; ++r) {
        EXPECT_EQ(code(r, 1), 186) << r;
        EXPECT_EQ(code(r, 80), 186) << r;
        EXPECT_EQ(code(r, 2), ' ') << r;
    }
    EXPECT_EQ(text(2, 2, 78), std::string(78, '\xcd'));
    EXPECT_EQ(text(24, 2, 78), std::string(78, '\xcd'));
    // The bottom edge is the last thing written, without a line break.
    EXPECT_EQ(screen().cursor_row(), 24);
    EXPECT_EQ(screen().cursor_column(), 80);
    EXPECT_EQ(screen().scroll_count(), 0u);
}

TEST_F(BoxTest, FrameOfHeightTwoHasNoSides) {
    // Rows 19 and 20 are adjacent, which leaves no row between the edges for side characters. The
    // top edge has 70 - 10 - 1 = 59 cells between its corners.
    draw_box(10, 70, 19, 20);
    EXPECT_EQ(code(19, 10), 201);
    EXPECT_EQ(code(20, 10), 200);
    EXPECT_EQ(code(20, 70), 188);
    EXPECT_EQ(text(19, 11, 59), std::string(59, '\xcd'));
    EXPECT_EQ(code(18, 10), ' ');
    EXPECT_EQ(code(21, 10), ' ');
}

TEST_F(BoxTest, InsideIsLeftUntouchedAndCurrentColoursAreUsed) {
    move_cursor(5, 5);
    write_text("inside");
    set_colours(3, 0);
    draw_box(2, 20, 3, 8);
    expect_text(5, 5, "inside");
    // The text was written before set_colours, so it keeps 7 while the frame cells take 3.
    EXPECT_EQ(foreground(5, 5), 7);
    EXPECT_EQ(foreground(3, 2), 3);
    EXPECT_EQ(foreground(8, 10), 3);
}

TEST_F(BoxTest, FrameNarrowerThanTwoColumnsIsAFault) {
    backend.type("x");
    // Equal left and right columns give an inner width of 10 - 10 - 1 = -1.
    EXPECT_EQ(run([] { draw_box(10, 10, 2, 5); }), Outcome::fatal_error);
    EXPECT_EQ(row(23), "Illegal function call");
}

}  // namespace
