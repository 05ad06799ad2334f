// The framed help page of the designers.
#pragma once

#include <array>
#include <string_view>

// Clears the screen and shows a framed page: the title at row 3, column 31
// and up to ten lines at rows 5 to 14 from column 4 (an empty line writes
// nothing). Leaves colours 7 on 0.
void show_text_page(std::string_view title, const std::array<std::string_view, 10>& lines);
