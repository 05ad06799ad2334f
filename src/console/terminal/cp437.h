// Code page 437 on a modern terminal: every one of the 256 codes as its
// Unicode glyph (UTF-8 locales), and the nearest ASCII or line-drawing form
// for terminals whose locale cannot show Unicode.
#pragma once

#include <string>
#include <string_view>

// The Unicode code point a cell code shows. Code 0 shows as a blank, as it
// does on the PC screen; 255 is the no-break space, also blank.
char32_t cp437_to_unicode(unsigned char code);

// The same glyph as UTF-8 text.
std::string cp437_to_utf8(unsigned char code);

// Line-drawing forms a non-Unicode terminal can still draw through its
// alternate character set. Double lines fall back to single ones.
enum class LineGlyph {
    none,
    horizontal,
    vertical,
    upper_left,
    upper_right,
    lower_left,
    lower_right,
    tee_pointing_right,  // ├
    tee_pointing_left,   // ┤
    tee_pointing_up,     // ┴
    tee_pointing_down,   // ┬
    cross,
    shade,
    block,
};

struct FallbackGlyph {
    LineGlyph line = LineGlyph::none;  // drawn from the alternate set when not none
    char ascii = ' ';                  // otherwise (and where that set is missing)
};

// How a code is drawn when the locale is not UTF-8.
FallbackGlyph cp437_fallback(unsigned char code);

// True when a locale's character set (nl_langinfo(CODESET)) can show the
// Unicode glyphs.
bool codeset_is_utf8(std::string_view codeset);
