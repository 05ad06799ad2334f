// Decisions about the terminal window that need no terminal: whether the
// 80x25 screen fits and what to say when it does not, the cursor shape, and
// the plain text of the final screen printed after the program ends.
#pragma once

#include <string>
#include <vector>

class TextScreen;

// True when a terminal of that size can show the whole screen (it is drawn
// at the top left of a larger one).
bool screen_fits(int terminal_rows, int terminal_columns);

// The one line shown instead of the screen on a smaller terminal, cut to
// the terminal's width.
std::string size_message(int terminal_rows, int terminal_columns);

// The DECSCUSR shape for a cursor from scan line start to stop of an 8-line
// cell: 2 (steady block) when it fills at least half the cell, else 4
// (steady underline).
int cursor_shape_code(int start_line, int stop_line);

// Rows 1 to 24 as lines of text (UTF-8 glyphs, or their ASCII stand-ins
// when `utf8` is false), trailing blanks trimmed and trailing empty rows
// dropped, ready to print into the normal screen after the program ends.
std::vector<std::string> final_screen_lines(const TextScreen& screen, bool utf8);
