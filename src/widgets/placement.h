// Writing at a position: the move-then-write steps every screen and sketch
// is drawn with. Each text or glyph is written with or without its line
// break exactly as the named function says.
#pragma once

#include <string_view>

#include "console/glyphs.h"

// move_cursor, then write_line / write_text.
void write_line_at(int row, int column, std::string_view text);
void write_text_at(int row, int column, std::string_view text);

// One glyph at (row, column), with a line break.
void write_glyph_at(int row, int column, Glyph glyph);

// One glyph, each with a line break, in every column first..last of a row.
void write_glyph_run(int row, int first_column, int last_column, Glyph glyph);

// One glyph, each with a line break, in every row first..last of a column.
void write_glyph_column(int column, int first_row, int last_row, Glyph glyph);
