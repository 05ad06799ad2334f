// Drawing the feed-line tools' captions and figures.
#include "tools/feedline/result_text.h"


// draw_screen takes a run of items, so the text is wrapped as a run of one that lives until the
// call returns.
void draw_text(const PlacedText& text) {
    const ScreenItem item = text;
    draw_screen({&item, 1});
}

void draw_captioned_figures(std::span<const PlacedText> captions, std::span<const ScreenFigure> table,
                            std::span<const Figure> figures) {
    for (const PlacedText& caption : captions) {
        draw_text(caption);
        for (const ScreenFigure& row : table) {
            // Captions are matched by their whole text, so a changed blank in one leaves its
            // figure undrawn.
            if (row.caption != caption.text) continue;
            for (const Figure& figure : figures) {
                if (figure.id == row.id) draw_table_figures(table, {&figure, 1});
            }
        }
    }
}
