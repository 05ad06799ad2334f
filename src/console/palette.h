// The 16 text colours by name (foreground 0-15, background 0-7); the
// program draws in light grey on black, a few screens in green or cyan.
#pragma once

enum class Colour : unsigned char {
    black = 0,
    blue = 1,
    green = 2,
    cyan = 3,
    red = 4,
    magenta = 5,
    brown = 6,
    light_grey = 7,
    dark_grey = 8,
    light_blue = 9,
    light_green = 10,
    light_cyan = 11,
    light_red = 12,
    light_magenta = 13,
    yellow = 14,
    white = 15,
};

constexpr int code_of(Colour colour) { return static_cast<int>(colour); }
