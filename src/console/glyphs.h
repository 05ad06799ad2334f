// The code-page-437 glyphs the program draws, by name. Screens, frames and
// sketches name a glyph here instead of writing its code.
#pragma once

enum class Glyph : unsigned char {
    left_triangle = 17,  // the field marker
    up_arrow = 24,
    down_arrow = 25,
    right_arrow = 26,
    left_arrow = 27,
    cursor_left = 29,  // a control code: moves the cursor back one cell
    light_shade = 176,
    line_vertical = 179,
    line_top_right = 191,
    line_bottom_right = 217,
    line_top_left = 218,
    line_horizontal = 196,
    double_vertical = 186,
    double_top_right = 187,
    double_bottom_right = 188,
    double_bottom_left = 200,
    double_top_left = 201,
    double_horizontal = 205,
    left_half_block = 221,
    right_half_block = 222,
    small_square = 254,
};

constexpr int code_of(Glyph glyph) { return static_cast<int>(glyph); }
