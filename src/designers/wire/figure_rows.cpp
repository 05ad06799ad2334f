// Drawing figure rows, and reporting them on the command line.
#include "designers/wire/figure_rows.h"

#include <utility>

#include "widgets/placement.h"

// Turns the same rows into either screen output, with each part written at its own place, or a
// report that drops the places and keeps label and text.
void draw_figure_rows(std::span<const FigureRow> rows) {
    for (const FigureRow& row : rows) {
        for (const PlacedFigure& part : row.parts) write_line_at(part.row, part.column, part.text);
    }
}

FigureReport figure_report(std::string title, std::span<const FigureRow> rows) {
    FigureReport report{std::move(title), {}, {}};
    for (const FigureRow& row : rows) {
        std::string text;
        for (std::size_t part = 0; part < row.parts.size(); ++part) {
            // The blank goes before each part but the first: "33 ft" and "5 in" give "33 ft 5 in".
            if (part > 0) text += ' ';
            text += row.parts[part].text;
        }
        report.figures.push_back(text_figure(std::string(row.label), std::move(text)));
    }
    return report;
}
