// The framed help pages of the designers.
#include "widgets/text_page.h"

#include "console/console.h"
#include "widgets/box.h"
#include "widgets/placement.h"

// Draws the page in a fixed order: clear, optional colours, frame, title, then the lines
// downwards; the initializer_list overload only wraps its list in a span and hands it here.
void show_text_page(std::string_view title, std::span<const std::string_view> lines,
                    const TextPageLayout& layout) {
    clear_screen();
    if (layout.light_grey) set_colours(Colour::light_grey, Colour::black);
    draw_box(2, 78, 2, layout.frame_bottom);
    write_line_at(layout.title_row, layout.title_column, title);
    int row = layout.first_row;
    for (const std::string_view line : lines) {
        if (!line.empty()) write_line_at(row, layout.column, line);
        // An empty line still takes up its row: from first row 5, the third line lands on row 7
        // even when the second is empty.
        ++row;
    }
}

void show_text_page(std::string_view title, std::initializer_list<std::string_view> lines,
                    const TextPageLayout& layout) {
    show_text_page(title, std::span<const std::string_view>(lines.begin(), lines.size()), layout);
}
