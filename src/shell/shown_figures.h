// The command line shows an answer's figures as their screens do: each
// figure's label and text come from the figure table of the screen that
// shows it, found by the entry and the figure's code name.
#pragma once

#include <span>

#include "model/entry.h"
#include "widgets/figure_table.h"

// The figure tables of the entry's result screens.
std::span<const std::span<const ScreenFigure>> entry_figure_tables(EntryId id);

// Fills in each figure's label and text from its row in the entry's tables;
// a figure no table knows keeps its own.
void show_figures(const Entry& entry, FigureReport& report);
