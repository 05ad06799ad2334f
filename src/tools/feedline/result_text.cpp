// Captions of the feed-line tools.
#include "tools/feedline/result_text.h"

void draw_text(const PlacedText& text) {
    const ScreenItem item = text;
    draw_screen({&item, 1});
}
