// The floor of the benchmark: the plainest ncursesw program that shows the
// same MainMenu, WireMenu and ExitScreen on the same keys ("1" opens
// WireMenu, "7" goes back, "7" on MainMenu ends with the exit screen left
// readable). Every screen is erase(), draw, refresh(), then one blocking
// getch(): whatever the terminal library does not make cheaper, nothing does.
#include <climits>
#include <clocale>
#include <cstdio>
#include <cwchar>
#include <string>
#include <string_view>

#include "menu_screens.h"

#include <curses.h>

namespace {

using menu_screens::Screen;

void put(int row, int column, std::wstring_view text) {
    mvaddnwstr(row - 1, column - 1, text.data(), static_cast<int>(text.size()));
}

// After endwin: the exit screen as plain lines, so it stays in the terminal.
void print_exit_screen() {
    auto grid = menu_screens::painted(Screen::exit_screen);
    std::size_t used = grid.size();
    while (used > 0 && grid[used - 1].find_last_not_of(L' ') == std::wstring::npos) --used;
    for (std::size_t row = 0; row < used; ++row) {
        std::wstring line = grid[row];
        line.erase(line.find_last_not_of(L' ') + 1);
        std::mbstate_t state{};
        for (wchar_t character : line) {
            char bytes[MB_LEN_MAX];
            const std::size_t length = std::wcrtomb(bytes, character, &state);
            if (length != static_cast<std::size_t>(-1)) std::fwrite(bytes, 1, length, stdout);
        }
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
}

}  // namespace

int main() {
    std::setlocale(LC_ALL, "");
    initscr();
    cbreak();
    noecho();
    nonl();
    curs_set(0);
    // Light grey on black as the library's default pair: the blanks that
    // erase() leaves are then the very cells the terminal's own clear
    // leaves, so none of them is sent.
    if (has_colors()) {
        start_color();
        assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    }

    Screen screen = Screen::main_menu;
    for (;;) {
        erase();
        menu_screens::draw(put, screen);
        refresh();
        const int key = getch();
        if (key == ERR) {  // the terminal is gone
            endwin();
            return 1;
        }
        if (screen == Screen::main_menu && key == '1') {
            screen = Screen::wire_menu;
        } else if (screen == Screen::wire_menu && key == '7') {
            screen = Screen::main_menu;
        } else if (screen == Screen::main_menu && key == '7') {
            break;
        }
    }
    endwin();
    print_exit_screen();
    return 0;
}
