// The Y-or-N question.
#pragma once

#include <string_view>

// Writes the prompt (with a line break) at the row and column and waits for
// Y, y, N or n; true for Y. Other keys sound the wrong-key pattern. A key
// typed ahead is taken at once.
bool ask_yes_no(std::string_view prompt, int row, int column);
