// The figures of a wire designer's result screen as rows: each row names
// its figure and places its text (one part, or the feet and the inches at
// two places). The screen draws the rows and the line mode reports them,
// so both show the same texts.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/entry.h"

// One part of a figure: its text as the screen shows it, units included,
// written with a line break at (row, column).
struct PlacedFigure {
    int row;
    int column;
    std::string text;
};

struct FigureRow {
    std::string_view label;           // the screen's label, without arrows and frames
    std::vector<PlacedFigure> parts;  // in the order the screen writes them
};

// Writes every part of every row, in order.
void draw_figure_rows(std::span<const FigureRow> rows);

// The line mode's report of the rows under a title: one line a row, with
// the row's label and its parts joined by one blank.
FigureReport figure_report(std::string title, std::span<const FigureRow> rows);
