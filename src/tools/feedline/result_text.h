// Texts of the feed-line tools' screens: a caption drawn like any item of a
// screen table.
#pragma once

#include "widgets/screen_table.h"

// Draws one text as draw_screen draws a PlacedText.
void draw_text(const PlacedText& text);
