// The framed help page of the designers.
#include "widgets/text_page.h"

#include "console/console.h"
#include "widgets/box.h"

void show_text_page(std::string_view title, const std::array<std::string_view, 10>& lines) {
    clear_screen();
    set_colours(7, 0);
    draw_box(2, 78, 2, 22);
    move_cursor(3, 31);
    write_line(title);
    for (int line = 1; line <= 10; ++line) {
        move_cursor(4 + line, 4);
        write_line(lines[static_cast<std::size_t>(line - 1)]);
    }
}
