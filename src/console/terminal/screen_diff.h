// What the terminal shows of the screen model, so that each refresh hands
// the terminal library only the cells that changed since the last one.
#pragma once

#include <array>

#include "console/text_screen.h"

class ScreenDiff {
public:
    // Everything must be drawn again (new terminal, resize, resume).
    void invalidate() { valid_ = false; }

    // Calls draw(row, column, cell) (1-based) for every cell of `screen`
    // that differs from what was drawn, or for all of them after
    // invalidate(), and remembers them as drawn. Returns the number drawn.
    template <class Draw>
    int update(const TextScreen& screen, Draw&& draw) {
        int drawn = 0;
        for (int row = 1; row <= TextScreen::rows; ++row) {
            for (int column = 1; column <= TextScreen::columns; ++column) {
                const Cell& cell = screen.cell(row, column);
                Cell& shown = shown_[row - 1][column - 1];
                if (valid_ && shown == cell) continue;
                draw(row, column, cell);
                shown = cell;
                ++drawn;
            }
        }
        valid_ = true;
        return drawn;
    }

private:
    std::array<std::array<Cell, TextScreen::columns>, TextScreen::rows> shown_{};
    bool valid_ = false;
};
