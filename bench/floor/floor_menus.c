/* The plain C floor of the benchmark: the same MainMenu, WireMenu and
 * ExitScreen on the same keys as floor_menus.cpp ("1" opens WireMenu, "7"
 * goes back, "7" on MainMenu ends with the exit screen left readable), in C
 * on ncursesw alone, linked by the C compiler with no C++ runtime. It is the
 * lean limit: what a terminal program of these screens costs at the least.
 * The texts are those of menu_screens.h; the benchmark checks every screen
 * it shows against that header, cell by cell. */
/* The wide-character curses calls, and swprintf, in strict C. */
#define _XOPEN_SOURCE 700
#define NCURSES_WIDECHAR 1

#include <curses.h>
#include <limits.h>
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

enum { rows = 25, columns = 80 };
enum menu_screen { main_menu, wire_menu, exit_screen };

/* Where a run of characters goes: the terminal, or the exit screen's grid. */
typedef void (*put_function)(int row, int column, const wchar_t *text);

static void put_on_terminal(int row, int column, const wchar_t *text) { mvaddwstr(row - 1, column - 1, text); }

static wchar_t grid[rows][columns + 1];

static void put_in_grid(int row, int column, const wchar_t *text) {
    for (int at = column - 1; *text != L'\0' && at < columns; ++at, ++text) grid[row - 1][at] = *text;
}

static void frame(put_function put, int left, int right, int top, int bottom) {
    wchar_t top_line[columns + 1];
    wchar_t bottom_line[columns + 1];
    const int width = right - left + 1;
    for (int at = 0; at < width; ++at) top_line[at] = bottom_line[at] = L'═';
    top_line[0] = L'╔';
    top_line[width - 1] = L'╗';
    bottom_line[0] = L'╚';
    bottom_line[width - 1] = L'╝';
    top_line[width] = bottom_line[width] = L'\0';
    put(top, left, top_line);
    for (int row = top + 1; row < bottom; ++row) {
        put(row, left, L"║");
        put(row, right, L"║");
    }
    put(bottom, left, bottom_line);
}

static void menu(put_function put, const wchar_t *heading, const wchar_t *const entries[7]) {
    frame(put, 4, 76, 4, 23);
    frame(put, 20, 60, 6, 22);
    put(3, 10, L"BY: ZORVEN - QQ0QQ -  7/27/92  VERSION 2.15");
    put(5, 34, heading);
    for (int entry = 1; entry <= 7; ++entry) {
        wchar_t line[columns + 1];
        swprintf(line, columns + 1, L"%d.) %ls", entry, entries[entry - 1]);
        put(6 + 2 * entry, 28, line);
    }
    put(22, 30, L" [ ENTER ] CHOICE ->  ");
}

static void draw(put_function put, enum menu_screen screen) {
    static const wchar_t *const main_entries[7] = {
        L" WIRE ANTENNAS ",       L" YAGHI BEAM ANTENNA", L" CUBICAL QUAD ANTENNA", L" 1/4 or 5/8 VERTICAL ",
        L" REDUCED SIZE DIPOLE", L" -=- NEXT MENU -=-",  L" -=- EXIT TO DOS -=-"};
    static const wchar_t *const wire_entries[7] = {
        L"DIPOLE ANTENNA", L"DOUBLE ZEPP",      L"DOUBLE EXTENDED ZEPP", L"QUAD OR DELTA LOOP ANTENNA",
        L"HF WIRE BEAM",   L"FUTURE EXPANSION", L"RETURN TO MAIN MENU"};
    switch (screen) {
    case main_menu: menu(put, L"- MAIN MENU - ", main_entries); break;
    case wire_menu: menu(put, L"- MAIN MENU  3 -", wire_entries); break;
    case exit_screen:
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

/* After endwin: the exit screen as plain lines, so it stays in the terminal. */
static void print_exit_screen(void) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) grid[row][column] = L' ';
        grid[row][columns] = L'\0';
    }
    draw(put_in_grid, exit_screen);
    int used = rows;
    while (used > 0 && wcsspn(grid[used - 1], L" ") == columns) --used;
    for (int row = 0; row < used; ++row) {
        int length = columns;
        while (length > 0 && grid[row][length - 1] == L' ') --length;
        mbstate_t state = {0};
        for (int column = 0; column < length; ++column) {
            char bytes[MB_LEN_MAX];
            const size_t size = wcrtomb(bytes, grid[row][column], &state);
            if (size != (size_t)-1) fwrite(bytes, 1, size, stdout);
        }
        fputc('\n', stdout);
    }
    fflush(stdout);
}

int main(void) {
    setlocale(LC_ALL, "");
    initscr();
    cbreak();
    noecho();
    nonl();
    curs_set(0);
    /* Light grey on black as the library's default pair: the blanks that
     * erase() leaves are then the very cells the terminal's own clear
     * leaves, so none of them is sent. */
    if (has_colors()) {
        start_color();
        assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    }

    enum menu_screen screen = main_menu;
    for (;;) {
        erase();
        draw(put_on_terminal, screen);
        refresh();
        const int key = getch();
        if (key == ERR) { /* the terminal is gone */
            endwin();
            return 1;
        }
        if (screen == main_menu && key == '1') {
            screen = wire_menu;
        } else if (screen == wire_menu && key == '7') {
            screen = main_menu;
        } else if (screen == main_menu && key == '7') {
            break;
        }
    }
    endwin();
    print_exit_screen();
    return EXIT_SUCCESS;
}
