// The framed help pages of the designers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

// Where a page puts its frame, title and lines. The usual page has its
// title at row 3, column 31 and its lines from row 5 at column 4, inside a
// frame from row 2 to row 22, and is drawn in light grey on black.
struct TextPageLayout {
    int title_row = 3;
    int title_column = 31;
    int first_row = 5;
    int column = 4;
    std::int16_t frame_bottom = 22;
    bool light_grey = true;  // false: the page keeps the colours in force
};

// Clears the screen and shows a framed page: the title, then one line a row
// from the first row (an empty line writes nothing).
void show_text_page(std::string_view title, std::span<const std::string_view> lines,
                    const TextPageLayout& layout = {});
void show_text_page(std::string_view title, std::initializer_list<std::string_view> lines,
                    const TextPageLayout& layout = {});
