// Drawing figures: each part of each figure written at its place (or at the
// cursor), with or without its line break, in the order given.
#pragma once

#include <span>

#include "model/figure.h"

void draw_figure(const Figure& figure);
void draw_figures(std::span<const Figure> figures);
