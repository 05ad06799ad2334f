// The 16-colour text palette on a curses terminal: which colour pairs to set
// up, and which pair and attributes draw a cell of a given foreground (0-31,
// 16 and up blinking) and background (0-7). Knows nothing of curses itself:
// colours are the terminal's numbers (0 black, 1 red, 2 green, 3 yellow,
// 4 blue, 5 magenta, 6 cyan, 7 white, 8-15 their bright forms).
#pragma once

enum class Palette {
    monochrome,  // no colours (or NO_COLOR set): attributes only
    eight,       // 8 colours; bright foregrounds through bold
    sixteen,     // 16 colours; bright foregrounds as colours 8-15
};

struct ColourSupport {
    bool has_colours = false;  // the terminal can set colours at all
    int colours = 0;           // COLORS
    int pairs = 0;             // COLOR_PAIRS
    bool no_color = false;     // NO_COLOR is set and not empty
};

Palette choose_palette(const ColourSupport& support);

// Pairs 0 to pair_count - 1 are used; pair 0 too (set through the library's
// default colours), so that eight colours fit in 64 pairs.
int pair_count(Palette palette);

struct PairColours {
    short foreground;
    short background;
};
PairColours pair_colours(Palette palette, int pair);

struct CellLook {
    short pair = 0;
    bool bold = false;
    bool blink = false;
    bool reverse = false;  // monochrome: a coloured background shows as reverse video
    bool hidden = false;   // monochrome: text in its own background colour is not seen
};
CellLook cell_look(Palette palette, int foreground, int background);

// The terminal colour number of a palette colour 0-7 (0 black, 1 blue,
// 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey).
short terminal_colour(int palette_colour);
