// Figure labels and captions of the feed-line tools.
#include "tools/feedline/result_text.h"

std::string figure_label(std::string_view caption) {
    // Arrows are runs of "-" ending in ">", and some captions open with
    // dashes: blanks, "-" and ">" at either end are decoration.
    constexpr std::string_view decoration = " ->";
    const std::size_t first = caption.find_first_not_of(decoration);
    if (first == std::string_view::npos) return {};
    const std::size_t last = caption.find_last_not_of(decoration);
    return std::string(caption.substr(first, last - first + 1));
}

std::string joined_parts(std::string_view first, std::string_view second) {
    return std::string(first) + " " + std::string(second);
}

void draw_text(const PlacedText& text) {
    const ScreenItem item = text;
    draw_screen({&item, 1});
}
