// Captions and figures of the feed-line tools' result screens: a caption
// drawn like any item of a screen table, and captions each followed by the
// figures its figure table's row names.
#pragma once

#include <span>

#include "model/figure.h"
#include "widgets/figure_table.h"
#include "widgets/screen_table.h"

// Draws one text as draw_screen draws a PlacedText.
void draw_text(const PlacedText& text);

// Each caption, then the figures of the table row with that caption: a
// figure at the cursor goes on where its caption ends. A caption with no
// figure stands alone.
void draw_captioned_figures(std::span<const PlacedText> captions, std::span<const ScreenFigure> table,
                            std::span<const Figure> figures);
