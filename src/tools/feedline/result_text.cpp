// Joined figure parts and captions of the feed-line tools.
#include "tools/feedline/result_text.h"

std::string joined_parts(std::string_view first, std::string_view second) {
    return std::string(first) + " " + std::string(second);
}

void draw_text(const PlacedText& text) {
    const ScreenItem item = text;
    draw_screen({&item, 1});
}
