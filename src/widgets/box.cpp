// Double-line frames.
#include "widgets/box.h"

#include "console/console.h"

void draw_box(std::int16_t left, std::int16_t right, std::int16_t top, std::int16_t bottom) {
    // Corners first; the bottom row is written without line breaks so a
    // frame down to row 24 never scrolls the screen.
    move_cursor(top, left);
    write_line(glyph(Glyph::double_top_left));
    move_cursor(top, right);
    write_line(glyph(Glyph::double_top_right));
    move_cursor(bottom, left);
    write_text(glyph(Glyph::double_bottom_left));
    move_cursor(bottom, right);
    write_text(glyph(Glyph::double_bottom_right));
    for (int row = top + 1; row <= bottom - 1; ++row) {
        move_cursor(row, left);
        write_line(glyph(Glyph::double_vertical));
        move_cursor(row, right);
        write_line(glyph(Glyph::double_vertical));
    }
    const std::string edge = repeat_glyph(right - left - 1, Glyph::double_horizontal);
    move_cursor(top, left + 1);
    write_line(edge);
    move_cursor(bottom, left + 1);
    write_text(edge);
}
