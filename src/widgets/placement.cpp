// Writing at a position.
#include "widgets/placement.h"

#include "console/console.h"

void write_line_at(int row, int column, std::string_view text) {
    move_cursor(row, column);
    write_line(text);
}

void write_text_at(int row, int column, std::string_view text) {
    move_cursor(row, column);
    write_text(text);
}

void write_glyph_at(int row, int column, int code) { write_line_at(row, column, glyph(code)); }

void write_glyph_run(int row, int first_column, int last_column, int code) {
    for (int column = first_column; column <= last_column; ++column) write_glyph_at(row, column, code);
}

void write_glyph_column(int column, int first_row, int last_row, int code) {
    for (int row = first_row; row <= last_row; ++row) write_glyph_at(row, column, code);
}
