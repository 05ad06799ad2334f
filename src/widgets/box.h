// Double-line frames.
#pragma once

#include <cstdint>

// Draws a double-line frame on its boundary cells in the current colours;
// the inside is left untouched. Nothing on the bottom row is written with a
// line break, so a frame down to row 24 never scrolls.
void draw_box(std::int16_t left, std::int16_t right, std::int16_t top, std::int16_t bottom);
