// The three screens the benchmark compares: MainMenu, WireMenu and
// ExitScreen, as texts at (row, column) from 1. The floor program paints
// them with curses; the benchmark paints them into a grid to know when a
// screen is complete. `put(row, column, text)` writes one run of
// characters; later writes cover earlier ones, as on the terminal.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace menu_screens {

inline constexpr int rows = 25;
inline constexpr int columns = 80;

enum class Screen { main_menu, wire_menu, exit_screen };

template <class Put>
void frame(Put& put, int left, int right, int top, int bottom) {
    const std::wstring edge(static_cast<std::size_t>(right - left - 1), L'═');
    put(top, left, L"╔" + edge + L"╗");
    for (int row = top + 1; row < bottom; ++row) {
        put(row, left, L"║");
        put(row, right, L"║");
    }
    put(bottom, left, L"╚" + edge + L"╝");
}

template <class Put>
void menu(Put& put, std::wstring_view heading_suffix, const std::array<std::wstring_view, 7>& entries) {
    frame(put, 4, 76, 4, 23);
    frame(put, 20, 60, 6, 22);
    put(3, 10, L"BY: ZORVEN - QQ0QQ -  7/27/92  VERSION 2.15");
    put(5, 34, std::wstring(L"- MAIN MENU ") + std::wstring(heading_suffix));
    for (int entry = 1; entry <= 7; ++entry) {
        std::wstring line = std::wstring(1, static_cast<wchar_t>(L'0' + entry)) + L".) ";
        line += entries[static_cast<std::size_t>(entry - 1)];
        put(6 + 2 * entry, 28, line);
    }
    put(22, 30, L" [ ENTER ] CHOICE ->  ");
}

template <class Put>
void draw(Put& put, Screen screen) {
    switch (screen) {
    case Screen::main_menu:
        menu(put, L"- ",
             {L" WIRE ANTENNAS ", L" YAGHI BEAM ANTENNA", L" CUBICAL QUAD ANTENNA", L" 1/4 or 5/8 VERTICAL ",
              L" REDUCED SIZE DIPOLE", L" -=- NEXT MENU -=-", L" -=- EXIT TO DOS -=-"});
        break;
    case Screen::wire_menu:
        menu(put, L" 3 -",
             {L"DIPOLE ANTENNA", L"DOUBLE ZEPP", L"DOUBLE EXTENDED ZEPP", L"QUAD OR DELTA LOOP ANTENNA",
              L"HF WIRE BEAM", L"FUTURE EXPANSION", L"RETURN TO MAIN MENU"});
        break;
    case Screen::exit_screen:
        frame(put, 2, 78, 2, 22);
        frame(put, 4, 76, 4, 20);
        frame(put, 6, 72, 6, 18);
        frame(put, 8, 70, 8, 16);
        frame(put, 10, 68, 10, 14);
        put(11, 39, L"73");
        put(13, 23, L"DE  QUEBEC QUEBEC 0 QUEBEC QUEBEC !!!");
        break;
    }
}

// The screen as 25 rows of 80 characters, blanks where nothing is drawn.
inline std::array<std::wstring, rows> painted(Screen screen) {
    std::array<std::wstring, rows> grid;
    grid.fill(std::wstring(columns, L' '));
    auto put = [&grid](int row, int column, std::wstring_view text) {
        grid[static_cast<std::size_t>(row - 1)].replace(static_cast<std::size_t>(column - 1), text.size(), text);
    };
    draw(put, screen);
    return grid;
}

}  // namespace menu_screens
