// Captions and figures of the feed-line tools' result screens: a caption
// drawn like any item of a screen table, and captions each followed by the
// figures named after it.
#pragma once

#include <span>

#include "model/figure.h"
#include "widgets/screen_table.h"

// Draws one text as draw_screen draws a PlacedText.
void draw_text(const PlacedText& text);

// Each caption, then the figures whose label is the caption's
// (figure_label): a figure at the cursor goes on where its caption ends. A
// caption with no figure stands alone.
void draw_captioned_figures(std::span<const PlacedText> captions, std::span<const Figure> figures);
