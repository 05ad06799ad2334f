// Drawing the power tools' result lines.
#include "tools/power/result_line.h"

void draw_result_lines(std::span<const PlacedText> captions, std::span<const ScreenFigure> table,
                       std::span<const Figure> figures) {
    // The captions set the drawing order; a figure whose row matches none of them is not drawn.
    for (const PlacedText& caption : captions) {
        const ScreenItem item = caption;
        draw_screen({&item, 1});
        for (const ScreenFigure& row : table) {
            if (row.caption != caption.text) continue;
            for (const Figure& figure : figures) {
                // Passes one figure at a time, so it lands while the cursor still stands at its
                // caption's end.
                if (figure.id == row.id) draw_table_figures(table, {&figure, 1});
            }
        }
    }
}
