// The Yagi designer's figure table: each length of the result screen by its
// code name, with the caption the screen writes with it and where its whole
// feet ("###") and inches ("##.#") stand.
#pragma once

#include <span>

#include "widgets/figure_table.h"

// The boom first, then the element table, then the spacing table.
extern const std::span<const ScreenFigure> kYagiLengthFigures;
