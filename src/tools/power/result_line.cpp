// Drawing the power tools' result lines.
#include "tools/power/result_line.h"

#include <string>

#include "widgets/figure_drawing.h"

// Searches all the figures for each caption, so the captions set the drawing order and figures
// sharing a label are drawn one after another.
void draw_result_lines(std::span<const PlacedText> captions, std::span<const Figure> figures) {
    for (const PlacedText& caption : captions) {
        const ScreenItem item = caption;
        draw_screen({&item, 1});
        const std::string label = figure_label(caption.text);
        for (const Figure& figure : figures) {
            if (figure.label == label) draw_figure(figure);
        }
    }
}
