// Comparing the emulator's cells with the painted grid of a screen.
#include "screen_match.h"

#include <cstddef>

bool shows(const PtySession& run, menu_screens::Screen screen, bool in_colour) {
    const auto grid = menu_screens::painted(screen);
    for (int row = 1; row <= menu_screens::rows; ++row) {
        const auto& painted_row = grid[static_cast<std::size_t>(row - 1)];
        for (int column = 1; column <= menu_screens::columns; ++column) {
            const auto painted = static_cast<char32_t>(painted_row[static_cast<std::size_t>(column - 1)]);
            if (run.character(row, column) != painted) return false;
            // Every cell of the three screens, blanks too, is light grey on black.
            if (in_colour && (run.foreground(row, column) != 7 || run.background(row, column) != 0)) return false;
        }
    }
    return true;
}

Stretch read_until_screen(PtySession& run, menu_screens::Screen screen, double quiet, double limit) {
    return run.read_until([&run, screen] { return shows(run, screen); }, quiet, limit);
}
