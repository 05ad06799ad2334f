// The write rules of the text screen.
#include "console/text_screen.h"

#include "model/fault.h"
#include "console/glyphs.h"

namespace {

// The public setters call this before they change any member, so the ranges they accept are the
// ranges the stored values keep.
void require(bool valid) {
    if (!valid) raise_fault(Fault::illegal_function_call);
}

constexpr unsigned char kCursorLeft = code_of(Glyph::cursor_left);
constexpr unsigned char kLineBreak = 13;

}  // namespace

void TextScreen::clear_screen() {
    // Stops at row 24, so text placed on row 25 survives a clear.
    for (int row = 0; row < scroll_rows; ++row) {
        for (Cell& cell : cells_[row]) {
            cell = Cell{' ', static_cast<unsigned char>(foreground_),
                        static_cast<unsigned char>(background_)};
        }
    }
    cursor_row_ = 1;
    cursor_column_ = 1;
}

void TextScreen::move_cursor(int row, int column) {
    require(row >= 1 && row <= rows && column >= 1 && column <= columns);
    cursor_row_ = row;
    cursor_column_ = column;
}

void TextScreen::set_colours(int foreground, int background) {
    // These ranges also let the casts to unsigned char in the cell writes keep the full value.
    require(foreground >= 0 && foreground <= 31 && background >= 0 && background <= 7);
    foreground_ = foreground;
    background_ = background;
}

void TextScreen::show_cursor(int start_line, int stop_line) {
    require(start_line >= 0 && start_line <= 7 && stop_line >= 0 && stop_line <= 7);
    cursor_visible_ = true;
    cursor_start_ = start_line;
    cursor_stop_ = stop_line;
}

void TextScreen::hide_cursor() {
    cursor_visible_ = false;
}

void TextScreen::write_text(std::string_view text) {
    // Fit rule: a text that would not end in column 80 starts on the next
    // row; from past the end of a row (column 81) nothing fits.
    const auto length = static_cast<long>(text.size());
    // From column 71 a text of 10 ends at 71 + 10 - 1 = 80 and stays; one of 11 breaks first.
    // Column 1 is exempt because a break there would gain no room: a longer text wraps in
    // put_glyph instead. Control codes count towards the length like glyphs.
    if (cursor_column_ > columns || (cursor_column_ != 1 && cursor_column_ + length - 1 > columns)) {
        line_break();
    }
    write_unfitted(text, false);
}

void TextScreen::write_line(std::string_view text) {
    write_text(text);
    line_break();
}

void TextScreen::write_unfitted(std::string_view text, bool with_line_break) {
    for (char character : text) {
        const auto code = static_cast<unsigned char>(character);
        if (code == kCursorLeft) {
            step_left();
        } else if (code == kLineBreak) {
            line_break();
        } else {
            put_glyph(code);
        }
    }
    if (with_line_break) line_break();
}

void TextScreen::put_glyph(unsigned char code) {
    // The wrap waits for the next glyph: one written in column 80 leaves the cursor at 81, so
    // filling row 24 to its end does not scroll yet. On row 25 the break only returns to column 1,
    // and further glyphs overwrite that row.
    if (cursor_column_ > columns) line_break();
    cells_[cursor_row_ - 1][cursor_column_ - 1] =
        Cell{code, static_cast<unsigned char>(foreground_), static_cast<unsigned char>(background_)};
    ++cursor_column_;
}

// Moves without erasing. Column 1 goes back to column 80 of the row above, and at 1,1 nothing
// happens.
void TextScreen::step_left() {
    if (cursor_column_ > 1) {
        // From column 81 (past the end) this lands on column 80.
        cursor_column_ = cursor_column_ > columns ? columns : cursor_column_ - 1;
    } else if (cursor_row_ > 1) {
        --cursor_row_;
        cursor_column_ = columns;
    }
}

void TextScreen::line_break() {
    // A break from column 81 advances one row only, like any other break.
    cursor_column_ = 1;
    if (cursor_row_ >= scroll_rows) {
        if (cursor_row_ == scroll_rows) scroll_up();
        // From row 25 (reachable only by move_cursor) the cursor stays put:
        // row 25 lies outside the scrolling area.
    } else {
        ++cursor_row_;
    }
}

void TextScreen::scroll_up() {
    ++scroll_count_;
    // Runs from the top down so that each row is copied before it is overwritten; the last copy
    // moves row 24 into row 23.
    for (int row = 0; row + 1 < scroll_rows; ++row) cells_[row] = cells_[row + 1];
    for (Cell& cell : cells_[scroll_rows - 1]) {
        cell = Cell{' ', static_cast<unsigned char>(foreground_),
                    static_cast<unsigned char>(background_)};
    }
}

// The reference is to the live cell, so later writes and scrolls show through it.
const Cell& TextScreen::cell(int row, int column) const {
    require(row >= 1 && row <= rows && column >= 1 && column <= columns);
    return cells_[row - 1][column - 1];
}

std::string TextScreen::text_at(int row, int column, int length) const {
    std::string text;
    // Cut at the row's end: column 78 with length 10 gives 3 codes. A length of 0 or less, or a
    // column past 80, gives empty text without reaching the range check in cell().
    for (int offset = 0; offset < length && column + offset <= columns; ++offset) {
        text += static_cast<char>(cell(row, column + offset).code);
    }
    return text;
}

std::string TextScreen::row_text(int row) const { return text_at(row, 1, columns); }
