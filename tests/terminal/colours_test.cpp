// The palette choice and the pair and attributes of each foreground and
// background: the text palette's order (1 blue, 4 red, 6 brown) against the
// terminal's, bright colours as colours or bold, blinking, NO_COLOR.
#include <gtest/gtest.h>

#include <set>

#include "console/terminal/colours.h"

namespace {

struct PaletteCase {
    const char* terminal;
    ColourSupport support;
    Palette expected;
};

TEST(Colours, PaletteFollowsWhatTheTerminalCanShow) {
    const PaletteCase cases[] = {
        {"xterm-256color", {true, 256, 65536, false}, Palette::sixteen},
        {"16 colours", {true, 16, 256, false}, Palette::sixteen},
        {"linux console", {true, 8, 64, false}, Palette::eight},
        {"16 colours, 64 pairs", {true, 16, 64, false}, Palette::eight},
        {"too few pairs", {true, 8, 63, false}, Palette::monochrome},
        {"no colours", {false, 0, 0, false}, Palette::monochrome},
        {"NO_COLOR set", {true, 256, 65536, true}, Palette::monochrome},
    };
    for (const PaletteCase& entry : cases) {
        EXPECT_EQ(choose_palette(entry.support), entry.expected) << entry.terminal;
    }
}

struct LookCase {
    int foreground;
    int background;
    short terminal_foreground;
    short terminal_background;
    bool bold;
    bool blink;
};

void expect_looks(Palette palette, std::initializer_list<LookCase> cases) {
    for (const LookCase& entry : cases) {
        const CellLook look = cell_look(palette, entry.foreground, entry.background);
        const PairColours colours = pair_colours(palette, look.pair);
        const std::string where =
            "colours " + std::to_string(entry.foreground) + " on " + std::to_string(entry.background);
        EXPECT_EQ(colours.foreground, entry.terminal_foreground) << where;
        EXPECT_EQ(colours.background, entry.terminal_background) << where;
        EXPECT_EQ(look.bold, entry.bold) << where;
        EXPECT_EQ(look.blink, entry.blink) << where;
        EXPECT_FALSE(look.reverse) << where;
        EXPECT_FALSE(look.hidden) << where;
    }
}

// Terminal numbers: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta,
// 6 cyan, 7 white, 8-15 bright.
TEST(Colours, SixteenColourTerminalShowsBrightColoursAsColours) {
    expect_looks(Palette::sixteen, {
                                       {7, 0, 7, 0, false, false},    // light grey on black
                                       {2, 0, 2, 0, false, false},    // green
                                       {3, 0, 6, 0, false, false},    // cyan
                                       {1, 4, 4, 1, false, false},    // blue on red
                                       {6, 5, 3, 5, false, false},    // brown on magenta
                                       {9, 0, 12, 0, false, false},   // light blue
                                       {14, 1, 11, 4, false, false},  // yellow on blue
                                       {15, 7, 15, 7, false, false},  // white on light grey
                                       {8, 0, 8, 0, false, false},    // dark grey
                                       {18, 0, 2, 0, false, true},    // blinking green
                                       {31, 6, 15, 3, false, true},   // blinking white on brown
                                   });
}

TEST(Colours, EightColourTerminalShowsBrightColoursThroughBold) {
    expect_looks(Palette::eight, {
                                     {7, 0, 7, 0, false, false},
                                     {1, 0, 4, 0, false, false},
                                     {9, 0, 4, 0, true, false},
                                     {8, 0, 0, 0, true, false},   // dark grey: bold black
                                     {15, 1, 7, 4, true, false},
                                     {14, 4, 3, 1, true, false},
                                     {20, 3, 1, 6, false, true},  // blinking red on cyan
                                     {28, 0, 1, 0, true, true},   // blinking light red
                                 });
}

// Every combination must have a pair of its own within the pairs set up, or
// two colours would share one and one of them would show wrongly.
TEST(Colours, EveryCombinationHasItsOwnPairWithinTheOnesSetUp) {
    for (Palette palette : {Palette::sixteen, Palette::eight}) {
        std::set<short> pairs;
        const int distinct_foregrounds = palette == Palette::sixteen ? 16 : 8;
        for (int background = 0; background <= 7; ++background) {
            for (int foreground = 0; foreground < distinct_foregrounds; ++foreground) {
                const short pair = cell_look(palette, foreground, background).pair;
                EXPECT_GE(pair, 0);
                EXPECT_LT(pair, pair_count(palette));
                EXPECT_TRUE(pairs.insert(pair).second) << foreground << " on " << background;
            }
        }
    }
    EXPECT_EQ(pair_count(Palette::sixteen), 128);
    EXPECT_EQ(pair_count(Palette::eight), 64);
}

TEST(Colours, MonochromeUsesAttributesOnly) {
    struct MonoCase {
        int foreground, background;
        bool bold, blink, reverse, hidden;
    };
    const MonoCase cases[] = {
        {7, 0, false, false, false, false},
        {15, 0, true, false, false, false},
        {0, 7, false, false, true, false},
        {23, 0, false, true, false, false},
        {0, 0, false, false, false, true},  // black on black shows nothing
        {8, 0, true, false, false, false},  // dark grey stays visible
    };
    for (const MonoCase& entry : cases) {
        const CellLook look = cell_look(Palette::monochrome, entry.foreground, entry.background);
        const std::string where = std::to_string(entry.foreground) + " on " + std::to_string(entry.background);
        EXPECT_EQ(look.pair, 0) << where;
        EXPECT_EQ(look.bold, entry.bold) << where;
        EXPECT_EQ(look.blink, entry.blink) << where;
        EXPECT_EQ(look.reverse, entry.reverse) << where;
        EXPECT_EQ(look.hidden, entry.hidden) << where;
    }
}

}  // namespace
