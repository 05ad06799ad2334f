// Drawing figure rows.
#include "designers/wire/figure_rows.h"

#include "widgets/placement.h"

void draw_figure_rows(std::span<const FigureRow> rows) {
    for (const FigureRow& row : rows) {
        for (const PlacedFigure& part : row.parts) write_line_at(part.row, part.column, part.text);
    }
}
