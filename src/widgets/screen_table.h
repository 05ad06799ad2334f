// Screens as data: the fixed texts, glyphs, frames and colour changes of a
// screen, listed in the order they are drawn, and the one renderer that
// draws such a table (optionally shifted, for a sketch drawn twice).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "console/glyphs.h"
#include "console/palette.h"
#include "model/figure.h"


// A text at (row, column).
struct PlacedText {
    int row;
    int column;
    std::string_view text;
    Ending ending = Ending::line_break;
};

// One glyph at (row, column), with a line break.
struct PlacedGlyph {
    int row;
    int column;
    Glyph glyph;
};

// One glyph, each with a line break, in every column first..last of a row.
struct GlyphRun {
    int row;
    int first_column;
    int last_column;
    Glyph glyph;
};

// One glyph, each with a line break, in every row first..last of a column.
struct GlyphColumn {
    int column;
    int first_row;
    int last_row;
    Glyph glyph;
};

// A double-line frame (draw_box).
struct Frame {
    std::int16_t left;
    std::int16_t right;
    std::int16_t top;
    std::int16_t bottom;
};

// The colours the items after it are drawn in.
struct ColourChange {
    Colour foreground;
    Colour background = Colour::black;
};

using ScreenItem = std::variant<PlacedText, PlacedGlyph, GlyphRun, GlyphColumn, Frame, ColourChange>;

// How far a table is moved when drawn.
struct Offset {
    int rows = 0;
    int columns = 0;
};

// Draws the items in order, each moved by the offset.
void draw_screen(std::span<const ScreenItem> items, Offset offset = {});
