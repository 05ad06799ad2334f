// Decisions about the terminal window that need no terminal: whether the
// 80x25 screen fits and what to say when it does not, the cursor shape, and
// the plain text of the final screen printed after the program ends and the
// width it needs.
#pragma once

#include <string>
#include <vector>

class TextScreen;

// True when a terminal of that size can show the whole screen (it is drawn
// at the top left of a larger one).
bool screen_fits(int terminal_rows, int terminal_columns);

// The notice shown instead of the screen on a smaller terminal, from its
// top left: the size the program needs and the size there is, as lines no
// longer than the terminal's width and no more than its rows. The longest
// of a few wordings that fits is taken ("Terminal too small: needs 80x25,
// has 60x20" down to the two sizes alone), wrapped between its phrases,
// then its words, and a word wider than the terminal is broken after its
// "x". Only where even the two sizes cannot fit is the notice cut.
std::vector<std::string> size_notice(int terminal_rows, int terminal_columns);

// The DECSCUSR shape for a cursor from scan line start to stop of an 8-line
// cell: 2 (steady block) when it fills at least half the cell, else 4
// (steady underline).
int cursor_shape_code(int start_line, int stop_line);

// Rows 1 to 24 as lines of text (UTF-8 glyphs, or their ASCII stand-ins
// when `utf8` is false), trailing blanks trimmed and trailing empty rows
// dropped, ready to print into the normal screen after the program ends.
std::vector<std::string> final_screen_lines(const TextScreen& screen, bool utf8);

// The column of the rightmost glyph in rows 1 to 24 (0 for a blank screen):
// the width a terminal needs to show the final screen without wrapping.
int final_screen_width(const TextScreen& screen);
