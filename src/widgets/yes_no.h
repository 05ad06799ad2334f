// The Y-or-N question.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Writes the prompt (with a line break) at the row and column and waits for
// Y, y, N or n; true for Y. Other keys sound the wrong-key pattern. A key
// typed ahead is taken at once.
bool ask_yes_no(std::string_view prompt, int row, int column);

// ask_yes_no, where a key other than Y or N is first offered to `other_key`:
// when it takes the key (true), no tone sounds and the question waits again.
bool ask_yes_no_or(std::string_view prompt, int row, int column,
                   const std::function<bool(const std::string& key)>& other_key);
