// Drawing the feed-line tools' captions and figures.
#include "tools/feedline/result_text.h"

#include "widgets/figure_drawing.h"

// Draws captions as screen tables of one item and pairs them with figures by label text alone, so
// a figure whose label matches no caption is not drawn.
void draw_text(const PlacedText& text) {
    const ScreenItem item = text;
    draw_screen({&item, 1});
}

void draw_captioned_figures(std::span<const PlacedText> captions, std::span<const Figure> figures) {
    for (const PlacedText& caption : captions) {
        draw_text(caption);
        const std::string label = figure_label(caption.text);
        for (const Figure& figure : figures) {
            if (figure.label == label) draw_figure(figure);
        }
    }
}
