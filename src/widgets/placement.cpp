// Writing at a position.
#include "widgets/placement.h"

#include "console/console.h"

// Pairs each write with its own cursor move, so callers need not know where the previous write
// ended; the glyph functions all build on this one.
void write_line_at(int row, int column, std::string_view text) {
    move_cursor(row, column);
    write_line(text);
}

void write_text_at(int row, int column, std::string_view text) {
    move_cursor(row, column);
    write_text(text);
}

// The leading :: is needed because the parameter hides the function of the same name.
void write_glyph_at(int row, int column, Glyph glyph) { write_line_at(row, column, ::glyph(glyph)); }

void write_glyph_run(int row, int first_column, int last_column, Glyph glyph) {
    // Both ends are drawn; a first column beyond the last draws nothing.
    for (int column = first_column; column <= last_column; ++column) write_glyph_at(row, column, glyph);
}

void write_glyph_column(int column, int first_row, int last_row, Glyph glyph) {
    for (int row = first_row; row <= last_row; ++row) write_glyph_at(row, column, glyph);
}
