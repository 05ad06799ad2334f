// The Y-or-N question.
#pragma once

#include <string>
#include <string_view>

// Writes the prompt (with a line break) at the rounded row and column and
// waits for Y, y, N or n; returns "Y" or "N". Other keys sound the wrong-key
// pattern. A key typed ahead is taken at once.
std::string ask_yes_no(std::string_view prompt, float row, float column);
