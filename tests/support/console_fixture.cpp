// The screen test fixture.
#include "support/console_fixture.h"

#include "console/fault_report.h"

// Runs a screen function on the scripted console and reads the picture it leaves back for
// assertions. A run turns the ProgramEnd that stops it into an Outcome, so a test can tell a plain
// return from a script that ran out. The readers go through console.screen() and see the state at
// the moment of the call. The text checks build on text(), the glyph and colour checks on single
// cells. The free functions at the end build expected strings in the form the screen or the key
// script uses.
ConsoleTest::Outcome ConsoleTest::run(const std::function<void()>& screen_function) {
    try {
        run_with_fault_report(screen_function);
    } catch (const ProgramEnd& end) {
        switch (end.reason) {
            case ProgramEnd::Reason::script_ended: return Outcome::script_ended;
            case ProgramEnd::Reason::exit_screen: return Outcome::exit_screen;
            case ProgramEnd::Reason::fatal_error: return Outcome::fatal_error;
            // A signal has no Outcome of its own, so it leaves the switch and fails the test
            // below.
            case ProgramEnd::Reason::signal: break;
        }
        ADD_FAILURE() << "unexpected program end";
        // ADD_FAILURE does not leave the function, so a value is still returned; the test is
        // already marked as failed.
        return Outcome::script_ended;
    }
    return Outcome::returned;
}

std::string ConsoleTest::text(int row, int column, int length) const {
    return console.screen().text_at(row, column, length);
}

namespace {

// The parameter is a copy, trimmed in place; a line of blanks becomes empty.
std::string without_trailing_blanks(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

}  // namespace

std::string ConsoleTest::trimmed_text(int row, int column, int length) const {
    return without_trailing_blanks(text(row, column, length));
}

std::string ConsoleTest::row(int row_number) const {
    return without_trailing_blanks(console.screen().row_text(row_number));
}

int ConsoleTest::code(int row, int column) const {
    return console.screen().cell(row, column).code;
}

int ConsoleTest::foreground(int row, int column) const {
    return console.screen().cell(row, column).foreground;
}

int ConsoleTest::background(int row, int column) const {
    return console.screen().cell(row, column).background;
}

std::string ConsoleTest::dump() const { return screen_dump(console.screen()); }

std::string screen_dump(const TextScreen& screen) {
    std::string all;
    for (int line = 1; line <= TextScreen::scroll_rows; ++line) {
        // The line break is added after trimming, so a blank row still gives a line and line
        // numbers match row numbers.
        all += without_trailing_blanks(screen.row_text(line)) + "\n";
    }
    return all;
}

void ConsoleTest::expect_marks(const std::vector<Mark>& marks) const {
    for (const Mark& mark : marks) expect_text(mark.row, mark.column, mark.text);
}

void ConsoleTest::expect_text(int row, int column, std::string_view expected) const {
    // EXPECT, not ASSERT: expect_marks() goes on after a mismatch and reports each wrong mark in
    // one run.
    EXPECT_EQ(text(row, column, static_cast<int>(expected.size())), expected)
        << "at row " << row << ", column " << column;
}

void ConsoleTest::expect_frame(int left, int right, int top, int bottom) const {
    // With left 1, right 80, top 3 and bottom 10 the places are (3,1), (3,80), (10,1) and (10,80).
    // The edges between them are not looked at.
    const struct {
        int row;
        int column;
        Glyph corner;
    } corners[] = {{top, left, Glyph::double_top_left},
                   {top, right, Glyph::double_top_right},
                   {bottom, left, Glyph::double_bottom_left},
                   {bottom, right, Glyph::double_bottom_right}};
    for (const auto& corner : corners) {
        EXPECT_EQ(code(corner.row, corner.column), code_of(corner.corner))
            << "frame corner at row " << corner.row << ", column " << corner.column;
    }
}

bool ConsoleTest::waits_in_field(int row, int column) const {
    const TextScreen& shown = console.screen();
    return shown.cursor_visible() && shown.cursor_row() == row && shown.cursor_column() == column;
}

std::vector<int> ConsoleTest::tone_frequencies() const {
    std::vector<int> frequencies;
    for (const RecordedTone& tone : backend.tones()) frequencies.push_back(tone.frequency_hz);
    return frequencies;
}

std::string padded(std::string text, std::size_t width) {
    // resize works both ways: width 5 makes "abc" into "abc" and two blanks, and "abcdef" into
    // "abcde".
    text.resize(width, ' ');
    return text;
}

std::string with_markers(std::string text) {
    for (char& shown : text) {
        if (shown == '<') shown = '\x11';
    }
    return text;
}

std::string extended_key(int scan_code) {
    // The count constructor is needed: a "\0" literal would convert to an empty string. Scan code
    // 72 gives the bytes 0 and 72.
    return std::string(1, '\0') + static_cast<char>(scan_code);
}

std::string double_frame_top(int inside) {
    // The edge is inside + 2 glyphs wide: 78 inside fills 80 columns.
    return glyph(Glyph::double_top_left) + repeat_glyph(inside, Glyph::double_horizontal) +
           glyph(Glyph::double_top_right);
}

std::string double_frame_bottom(int inside) {
    return glyph(Glyph::double_bottom_left) + repeat_glyph(inside, Glyph::double_horizontal) +
           glyph(Glyph::double_bottom_right);
}

void ConsoleTest::expect_marks_in_colours(const std::vector<Mark>& marks,
                                          Colour foreground_colour,
                                          Colour background_colour) const {
    expect_marks(marks);
    for (const Mark& mark : marks) {
        // A mark of "ABC" at column 10 checks columns 10, 11 and 12; blanks inside the text are
        // checked too.
        for (int column = mark.column; column < mark.column + static_cast<int>(mark.text.size());
             ++column) {
            EXPECT_EQ(foreground(mark.row, column), code_of(foreground_colour))
                << "at row " << mark.row << ", column " << column;
            EXPECT_EQ(background(mark.row, column), code_of(background_colour))
                << "at row " << mark.row << ", column " << column;
        }
    }
}
