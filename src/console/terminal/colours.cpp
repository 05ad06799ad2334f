// Palette choice and the colour pair of every foreground/background.
#include "console/terminal/colours.h"

namespace {

// The text palette numbers blue as 1 and red as 4; terminals the other way.
constexpr short terminal_colour_of[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int foregrounds_per_background(Palette palette) { return palette == Palette::sixteen ? 16 : 8; }

}  // namespace

Palette choose_palette(const ColourSupport& support) {
    if (support.no_color || !support.has_colours) return Palette::monochrome;
    // Pairs count as much as colours: 16 colours with only 64 pairs cannot hold the 128 of sixteen
    // and fall through to eight, which needs exactly 64.
    if (support.colours >= 16 && support.pairs >= pair_count(Palette::sixteen)) return Palette::sixteen;
    if (support.colours >= 8 && support.pairs >= pair_count(Palette::eight)) return Palette::eight;
    return Palette::monochrome;
}

int pair_count(Palette palette) {
    return palette == Palette::monochrome ? 0 : 8 * foregrounds_per_background(palette);
}

short terminal_colour(int palette_colour) { return terminal_colour_of[palette_colour & 7]; }

// Undoes the numbering of cell_look. In sixteen, pair 30 is foreground 14 on background 1: 14 is
// masked to 6, which is terminal colour 3, and 8 for bright makes 11, on terminal colour 4.
PairColours pair_colours(Palette palette, int pair) {
    const int per_background = foregrounds_per_background(palette);
    const int foreground = pair % per_background;
    const int background = pair / per_background;
    const short bright = foreground >= 8 ? 8 : 0;
    return {static_cast<short>(terminal_colour(foreground) + bright), terminal_colour(background)};
}

CellLook cell_look(Palette palette, int foreground, int background) {
    const int colour = foreground & 15;  // 16-31: the same colour, blinking
    const bool bright = colour >= 8;
    CellLook look;
    look.blink = foreground >= 16;
    switch (palette) {
    case Palette::sixteen:
        look.pair = static_cast<short>(background * 16 + colour);
        break;
    case Palette::eight:
        // The pair has no room for brightness, so bold carries it: colour 12 on background 2 is
        // pair 20 with bold.
        look.pair = static_cast<short>(background * 8 + (colour & 7));
        look.bold = bright;
        break;
    case Palette::monochrome:
        look.bold = bright;
        look.reverse = background != 0;
        // Without colours, text in its background's own colour would show, so it is marked hidden;
        // a bright one, such as 8 on 0, differs from its background and stays visible.
        look.hidden = (colour & 7) == background && !bright;
        break;
    }
    return look;
}
