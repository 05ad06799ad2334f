// Drawing the power tools' result lines: each caption at its place, the
// figure named after it right after it.
#pragma once

#include <span>

#include "model/figure.h"
#include "widgets/screen_table.h"

// Each caption, then the figures whose label is the caption's
// (figure_label), at the cursor where the caption ends. A caption with no
// figure stands alone.
void draw_result_lines(std::span<const PlacedText> captions, std::span<const Figure> figures);
