// Drawing figures at their places.
#include "widgets/figure_drawing.h"

#include "console/console.h"

// Writes a figure's parts in stored order, since a part without its own place continues wherever
// the previous write left the cursor.
void draw_figure(const Figure& figure) {
    for (const FigurePart& part : figure.parts) {
        // Row 0 marks such a part, and its column is then ignored.
        if (part.row != 0) move_cursor(part.row, part.column);
        if (part.ending == Ending::line_break) {
            write_line(part.text);
        } else {
            write_text(part.text);
        }
    }
}

void draw_figures(std::span<const Figure> figures) {
    for (const Figure& figure : figures) draw_figure(figure);
}
