// Size check, cursor shape and final-screen text for the terminal backend.
#include "console/terminal/terminal_layout.h"

#include "console/terminal/cp437.h"
#include "console/text_screen.h"

bool screen_fits(int terminal_rows, int terminal_columns) {
    return terminal_rows >= TextScreen::rows && terminal_columns >= TextScreen::columns;
}

std::string size_message(int terminal_rows, int terminal_columns) {
    std::string message = "Terminal too small: needs " + std::to_string(TextScreen::columns) + "x" +
                          std::to_string(TextScreen::rows) + ", has " + std::to_string(terminal_columns) +
                          "x" + std::to_string(terminal_rows);
    if (terminal_columns >= 0 && message.size() > static_cast<std::size_t>(terminal_columns)) {
        message.resize(static_cast<std::size_t>(terminal_columns));
    }
    return message;
}

int cursor_shape_code(int start_line, int stop_line) {
    return stop_line - start_line + 1 >= 4 ? 2 : 4;
}

std::vector<std::string> final_screen_lines(const TextScreen& screen, bool utf8) {
    std::vector<std::string> lines;
    for (int row = 1; row <= TextScreen::scroll_rows; ++row) {
        int last = TextScreen::columns;
        while (last >= 1) {
            const unsigned char code = screen.cell(row, last).code;
            if (code != ' ' && code != 0 && code != 255) break;
            --last;
        }
        std::string line;
        for (int column = 1; column <= last; ++column) {
            const unsigned char code = screen.cell(row, column).code;
            if (utf8) {
                line += cp437_to_utf8(code);
            } else {
                line += cp437_fallback(code).ascii;
            }
        }
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}
