// The figure lines of the power tools' result screens: a label at its place
// with the figure's text right after it. Each result screen keeps its lines
// in one table that the screen draws and the command-line report reads, so
// the two show the same texts.
#pragma once

#include <string>
#include <string_view>

#include "model/entry.h"

template <class Figures>
struct ResultLine {
    int row;
    int column;
    std::string_view label;  // the figure's text starts where it ends
    std::string (*text)(const Figures& figures);

    int figure_column() const { return column + static_cast<int>(label.size()); }
};

// The figure as the result screens show it: its bare number text, then the
// unit.
std::string figure_text(float figure, std::string_view unit);

// Writes the label at its place, then the figure's text with a line break.
void write_result_line(int row, int column, std::string_view label, std::string_view text);

// Draws a table (or part of one) of result lines in order.
template <class Lines, class Figures>
void draw_result_lines(const Lines& lines, const Figures& figures) {
    for (const ResultLine<Figures>& line : lines) {
        write_result_line(line.row, line.column, line.label, line.text(figures));
    }
}

template <class Figures>
Figure report_line(const ResultLine<Figures>& line, const Figures& figures) {
    return text_figure(figure_label(line.label), line.text(figures));
}
