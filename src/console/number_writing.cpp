// Writing figures at the cursor: the bare form with the fit rule, a
// template's output without it.
#include "console/number_writing.h"

#include "console/console.h"

void write_number(float x, bool line_break) {
    TextScreen& screen = active_console().screen();
    screen.write_text(number_text(x));
    if (line_break) screen.line_break();
}

void write_formatted(std::string_view template_text, float x, bool line_break) {
    active_console().screen().write_unfitted(format_number(template_text, x), line_break);
}
