// The 25x80 text screen model: cells of code-page-437 codes with colour
// pairs, the cursor (with its column-81 "past the end" state), the current
// colours and the write rules (fit rule, glyphs, control codes 29 and 13,
// line breaks, scrolling of rows 1 to 24). It knows nothing of terminals;
// backends only render it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct Cell {
    unsigned char code = ' ';
    unsigned char foreground = 7;  // 0-15, 16-31 blinking
    unsigned char background = 0;  // 0-7
    bool operator==(const Cell&) const = default;
};

class TextScreen {
public:
    static constexpr int rows = 25;
    static constexpr int columns = 80;
    static constexpr int scroll_rows = 24;  // row 25 is never cleared or scrolled

    // Fills rows 1-24 with blanks in the current colours; cursor to 1,1.
    void clear_screen();
    // Row 1-25, column 1-80.
    void move_cursor(int row, int column);
    // Foreground 0-31, background 0-7.
    void set_colours(int foreground, int background);
    // Start and stop scan line 0-7.
    void show_cursor(int start_line, int stop_line);
    void hide_cursor();

    // Fit rule, then the text by the write rules.
    void write_text(std::string_view text);
    // write_text, then one line break.
    void write_line(std::string_view text);
    // The text by the write rules without the fit rule (template output),
    // then a line break when asked.
    void write_unfitted(std::string_view text, bool line_break);
    // One line break (write rule 4).
    void line_break();

    const Cell& cell(int row, int column) const;  // 1-based
    int cursor_row() const { return cursor_row_; }
    int cursor_column() const { return cursor_column_; }  // 1-81
    bool cursor_visible() const { return cursor_visible_; }
    int cursor_start_line() const { return cursor_start_; }
    int cursor_stop_line() const { return cursor_stop_; }
    int foreground() const { return foreground_; }
    int background() const { return background_; }

    // The codes of `length` cells from (row, column), as a string of bytes.
    std::string text_at(int row, int column, int length) const;
    // All 80 codes of a row.
    std::string row_text(int row) const;

    // Times rows 1 to 24 have scrolled up (no screen of the program should).
    std::uint64_t scroll_count() const { return scroll_count_; }

private:
    void put_glyph(unsigned char code);
    void step_left();
    void scroll_up();

    std::array<std::array<Cell, columns>, rows> cells_{};
    int cursor_row_ = 1;
    int cursor_column_ = 1;
    bool cursor_visible_ = false;
    int cursor_start_ = 0;
    int cursor_stop_ = 7;
    int foreground_ = 7;
    int background_ = 0;
    std::uint64_t scroll_count_ = 0;
};
