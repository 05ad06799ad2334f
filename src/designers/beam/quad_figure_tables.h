// The two-element quad designer's figure tables: the spreaders beside their
// sketches and the lengths of the result table, by the figures' code names,
// with their captions, places and templates.
#pragma once

#include <span>

#include "widgets/figure_table.h"

// Each spreader as its arm's whole feet ("###") and inches ("##.#"), each
// doubled, under its sketch; the caption at (caption_row, caption_column),
// its arrow following at the cursor. The driven element's first.
extern const std::span<const ScreenFigure> kQuadSpreaderFigures;
// The table's lengths from column 53: whole feet through each row's
// template, the inches through "  ##.# IN." right after them; each caption
// at column 10 of its row. Rows 16 and 19 stay empty.
extern const std::span<const ScreenFigure> kQuadTableFigures;
