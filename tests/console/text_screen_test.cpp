// The write rules of the screen model: column 80/81, the fit rule, code 29,
// line breaks and scrolling of rows 1 to 24 only, and argument faults.
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/scripted_backend.h"
#include "support/console_fixture.h"

namespace {

using TextScreenTest = ConsoleTest;

// Drives the console's free functions and reads the resulting cells, colours and cursor back from
// the screen model. Rows and columns count from 1, and a glyph in column 80 leaves the cursor in
// column 81, a pending wrap that many of the cases turn on. Tests with a table of cases clear the
// screen before each one, so that nothing left by the last can satisfy the next. The argument
// faults come last, run through the fixture so that the end of the program becomes an outcome to
// compare.
TEST_F(TextScreenTest, StartsInvisibleAtTopLeftInLightGreyOnBlack) {
    EXPECT_EQ(screen().cursor_row(), 1);
    EXPECT_EQ(screen().cursor_column(), 1);
    EXPECT_FALSE(screen().cursor_visible());
    EXPECT_EQ(screen().foreground(), 7);
    EXPECT_EQ(screen().background(), 0);
}

TEST_F(TextScreenTest, GlyphInColumn80LeavesCursorPastTheEnd) {
    move_cursor(5, 80);
    write_text("x");
    EXPECT_EQ(screen().cursor_row(), 5);
    EXPECT_EQ(screen().cursor_column(), 81);
    // The next glyph resolves the pending wrap onto the next row.
    write_text("y");
    EXPECT_EQ(code(6, 1), 'y');
    EXPECT_EQ(screen().cursor_column(), 2);
}

// The break uses up the pending wrap instead of adding to it. Wrapping to row 24 and then breaking
// there would scroll, and glyph 186 would end up in row 22.
TEST_F(TextScreenTest, LineBreakAfterColumn80AdvancesOneRowOnly) {
    move_cursor(23, 80);
    write_line(glyph(186));
    EXPECT_EQ(code(23, 80), 186);
    EXPECT_EQ(screen().cursor_row(), 24);
    EXPECT_EQ(screen().cursor_column(), 1);
    EXPECT_EQ(code(23, 80), 186) << "nothing scrolled";
}

TEST_F(TextScreenTest, GlyphInRow24Column80DoesNotScroll) {
    move_cursor(1, 1);
    write_text("top");
    move_cursor(24, 80);
    write_text(glyph(188));
    // Moving away replaces the position in column 81 before another glyph is written, so the wrap
    // is never carried out and "top" stays in row 1.
    move_cursor(3, 3);
    expect_text(1, 1, "top");
    EXPECT_EQ(code(24, 80), 188);
    EXPECT_EQ(screen().cursor_row(), 3);
    EXPECT_EQ(screen().cursor_column(), 3);
}

TEST_F(TextScreenTest, LineBreakInRow24ScrollsRows1To24AndLeavesRow25) {
    move_cursor(1, 1);
    write_text("first");
    move_cursor(2, 1);
    write_text("second");
    move_cursor(25, 1);
    write_text("bottom");
    set_colours(2, 1);
    move_cursor(24, 1);
    write_line("last");
    EXPECT_EQ(row(1), "second");
    EXPECT_EQ(row(23), "last");
    EXPECT_EQ(row(24), "");
    EXPECT_EQ(foreground(24, 1), 2) << "the new row takes the current colours";
    // "last" never reached column 80, so this background can only come from the scroll filling the
    // new row.
    EXPECT_EQ(background(24, 80), 1);
    EXPECT_EQ(row(25), "bottom");
    EXPECT_EQ(screen().cursor_row(), 24);
    EXPECT_EQ(screen().cursor_column(), 1);
}

struct FitCase {
    int column;
    int expected_row;
    int expected_column;
};

// A text fits when column + length - 1 is at most 80: five characters from 76 end in 80, from 77
// in 81.
TEST_F(TextScreenTest, FitRuleStartsATextThatWouldPassColumn80OnTheNextRow) {
    const FitCase cases[] = {
        {76, 5, 76},  // ends exactly in column 80
        {77, 6, 1},   // would end in 81
        {78, 6, 1},
        {1, 5, 1},    // column 1 always writes in place
    };
    for (const FitCase& c : cases) {
        // Without this, "abcde" left at (6, 1) by the case for column 77 would also satisfy the
        // one for 78.
        clear_screen();
        move_cursor(5, c.column);
        write_text("abcde");
        EXPECT_EQ(text(c.expected_row, c.expected_column, 5), "abcde") << "from column " << c.column;
    }
}

TEST_F(TextScreenTest, FitRuleNeverFitsFromColumn81) {
    move_cursor(7, 80);
    write_text("x");
    write_text("y");  // one character, but the cursor is past the end
    EXPECT_EQ(code(8, 1), 'y');
    EXPECT_EQ(code(7, 80), 'x');

    // Even an empty text starts on the next row from past the end.
    move_cursor(9, 80);
    write_text("x");
    // Counted by its last column, 81 + 0 - 1 = 80, an empty text would fit, so column 81 has to be
    // a case of its own.
    write_text("");
    EXPECT_EQ(screen().cursor_row(), 10);
    EXPECT_EQ(screen().cursor_column(), 1);
}

TEST_F(TextScreenTest, LongTextStartsInColumn1AndWrapsByGlyphs) {
    move_cursor(3, 10);
    // From column 10 the text would end in 94, so it moves to row 4 first; 80 glyphs fill that row
    // and the other 5 go on to row 5.
    write_text(std::string(85, 'z'));
    EXPECT_EQ(code(3, 10), ' ');
    EXPECT_EQ(text(4, 1, 80), std::string(80, 'z'));
    expect_text(5, 1, "zzzzz ");
}

TEST_F(TextScreenTest, Code29StepsLeftAndWrapsToTheRowAbove) {
    move_cursor(5, 1);
    write_text(glyph(29));
    EXPECT_EQ(screen().cursor_row(), 4);
    EXPECT_EQ(screen().cursor_column(), 80);

    // There is no row above the first, so here the step left leaves the cursor where it is.
    move_cursor(1, 1);
    write_text(glyph(29));
    EXPECT_EQ(screen().cursor_row(), 1);
    EXPECT_EQ(screen().cursor_column(), 1);

    move_cursor(9, 80);
    write_text("a");  // now in column 81
    write_text(glyph(29));
    EXPECT_EQ(screen().cursor_column(), 80);
    EXPECT_EQ(code(9, 80), 'a') << "code 29 writes nothing";
}

TEST_F(TextScreenTest, Code13IsALineBreakInsideAText) {
    move_cursor(2, 5);
    write_text("ab\rcd");
    expect_text(2, 5, "ab");
    expect_text(3, 1, "cd");
}

TEST_F(TextScreenTest, ArrowAndTriangleCodesAreGlyphsNotControls) {
    move_cursor(4, 4);
    write_text(glyph(17) + glyph(24) + glyph(25) + glyph(26) + glyph(27));
    expect_text(4, 4, "\x11\x18\x19\x1a\x1b");
    // Five codes from column 4 end at 9: each took one cell, and none moved the cursor in any
    // other way.
    EXPECT_EQ(screen().cursor_column(), 9);
}

TEST_F(TextScreenTest, ClearScreenFillsRows1To24InCurrentColoursAndHomesCursor) {
    move_cursor(25, 1);
    write_text("keep");
    move_cursor(10, 10);
    write_text("gone");
    set_colours(7, 4);
    clear_screen();
    EXPECT_EQ(row(10), "");
    // Nothing was written at this cell, so its background shows that the clear itself paints with
    // the colours set just before it.
    EXPECT_EQ(background(12, 40), 4);
    EXPECT_EQ(row(25), "keep");
    EXPECT_EQ(screen().cursor_row(), 1);
    EXPECT_EQ(screen().cursor_column(), 1);
}

TEST_F(TextScreenTest, GlyphsTakeTheCurrentColours) {
    set_colours(19, 0);  // cyan, blinking
    move_cursor(2, 2);
    write_text("b");
    EXPECT_EQ(foreground(2, 2), 19);
}

TEST_F(TextScreenTest, RepeatGlyphAndGlyph) {
    EXPECT_EQ(repeat_glyph(0, 205), "");
    EXPECT_EQ(repeat_glyph(3, 205), "\xcd\xcd\xcd");
    EXPECT_EQ(glyph(254), "\xfe");
    // The length is given explicitly because a plain "\0" literal would be read as an empty
    // string.
    EXPECT_EQ(glyph(0), std::string(1, '\0'));
}

TEST_F(TextScreenTest, ShowAndHideCursorKeepPosition) {
    move_cursor(12, 40);
    show_cursor(0, 7);
    EXPECT_TRUE(screen().cursor_visible());
    hide_cursor();
    EXPECT_FALSE(screen().cursor_visible());
    EXPECT_EQ(screen().cursor_row(), 12);
    EXPECT_EQ(screen().cursor_column(), 40);
}

// Every bad argument is the "Illegal function call" fault: the report, a
// wait for one key, and the end of the program.
TEST_F(TextScreenTest, BadArgumentsEndTheProgramWithTheReport) {
    // The values probe both ends of the ranges: rows 1 and 25 are accepted in the tests above, 0
    // and 26 are not. Column 81 is refused here although the cursor can rest there after a glyph.
    const std::function<void()> bad_calls[] = {
        [] { move_cursor(0, 1); },     [] { move_cursor(26, 1); },
        [] { move_cursor(1, 81); },    [] { move_cursor(1, 0); },
        [] { set_colours(32, 0); },    [] { set_colours(-1, 0); },
        [] { set_colours(7, 8); },     [] { show_cursor(0, 8); },
        [] { glyph(256); },            [] { glyph(-1); },
        [] { repeat_glyph(-1, 205); }, [] { repeat_glyph(2, 300); },
    };
    for (const auto& bad_call : bad_calls) {
        // The same console serves all the cases, so the flag is put back to false before each call
        // to let every fault be reported from the same starting state.
        console.reporting_fault = false;
        clear_screen();
        // The key has to be queued before the call, because the report waits for one; with no key
        // left the run would end as script_ended, not fatal_error.
        backend.type("x");
        EXPECT_EQ(run(bad_call), Outcome::fatal_error);
        EXPECT_EQ(row(23), "Illegal function call");
        EXPECT_EQ(row(24), "Hit any key to return to system");
        EXPECT_TRUE(backend.script_finished()) << "the report waits for one key";
    }
}

}  // namespace
