// Drawing the power tools' result lines: each caption at its place, the
// figure its table row names by that caption right after it.
#pragma once

#include <span>

#include "model/figure.h"
#include "widgets/figure_table.h"
#include "widgets/screen_table.h"

// Each caption, then the figures of the table row with that caption, at the
// cursor where the caption ends. A caption with no figure stands alone.
void draw_result_lines(std::span<const PlacedText> captions, std::span<const ScreenFigure> table,
                       std::span<const Figure> figures);
