// Code page 437 glyphs: the codes the screens write, the special codes 0,
// 32, 127 and 255, the shape of the whole table, and the fallbacks for
// locales without Unicode.
#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <set>
#include <string>

#include "console/terminal/cp437.h"

namespace {

// Checks the code page 437 conversions in two ways: tables of chosen codes with the exact glyph or
// fallback expected, and sweeps over ranges of codes that test a property instead of a value. The
// table rows hold codes as int, cast to unsigned char at each call, so failure messages print a
// number and not a raw character. The tests do not depend on each other, but one changes the
// process-wide locale and has to put it back.
struct GlyphCase {
    int code;
    const char* utf8;
};

TEST(Cp437, GlyphsTheScreensWriteShowAsTheirUnicodeForms) {
    const GlyphCase cases[] = {
        {17, "◄"},  {24, "↑"},  {25, "↓"},  {26, "→"},  {27, "←"},  {176, "░"}, {179, "│"},
        {186, "║"}, {187, "╗"}, {188, "╝"}, {191, "┐"}, {196, "─"}, {200, "╚"}, {201, "╔"},
        {205, "═"}, {217, "┘"}, {218, "┌"}, {221, "▌"}, {222, "▐"}, {254, "■"},
    };
    for (const GlyphCase& glyph : cases) {
        EXPECT_EQ(cp437_to_utf8(static_cast<unsigned char>(glyph.code)), glyph.utf8) << "code " << glyph.code;
    }
}

TEST(Cp437, SpecialCodesShowBlankOrAsTheirGlyph) {
    EXPECT_EQ(cp437_to_unicode(0), U' ');  // NUL is an empty cell
    EXPECT_EQ(cp437_to_unicode(32), U' ');
    EXPECT_EQ(cp437_to_unicode(127), U'⌂');
    EXPECT_EQ(cp437_to_unicode(255), U'\u00A0');  // no-break space: blank, but not a control
    // U+00A0 lies above 0x7F, so UTF-8 needs two bytes: 0xC2 carries the top bits and 0xA0 the low
    // six.
    EXPECT_EQ(cp437_to_utf8(255), "\xC2\xA0");
    EXPECT_EQ(cp437_to_unicode(1), U'☺');
    EXPECT_EQ(cp437_to_unicode(128), U'Ç');
    EXPECT_EQ(cp437_to_unicode(224), U'α');
}

TEST(Cp437, PrintableAsciiIsItself) {
    // Stops at 126 because 127 is a glyph here (the house), not its ASCII control code.
    for (int code = 32; code <= 126; ++code) {
        EXPECT_EQ(cp437_to_unicode(static_cast<unsigned char>(code)), static_cast<char32_t>(code)) << code;
    }
}

// A table row that slipped by one place would repeat or lose a glyph, and a
// control character left in it would garble the terminal.
TEST(Cp437, EveryCodeIsOneDistinctPrintableGlyphOneCellWide) {
    // wcwidth answers by the current LC_CTYPE; in the "C" locale it would give -1 for most of
    // these glyphs.
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
    std::set<char32_t> seen;
    // Starts at 1: code 0 shows as a space, as 32 does, and would count as a repeat.
    for (int code = 1; code <= 255; ++code) {
        const char32_t point = cp437_to_unicode(static_cast<unsigned char>(code));
        EXPECT_TRUE(seen.insert(point).second) << "code " << code << " repeats U+" << std::hex << static_cast<unsigned>(point);
        // Rejects U+0000-U+001F, DEL and U+0080-U+009F; code 255 passes, as U+00A0 is the first
        // point past that range.
        EXPECT_FALSE(point < 0x20 || (point >= 0x7F && point < 0xA0)) << "control at code " << code;
        EXPECT_EQ(wcwidth(static_cast<wchar_t>(point)), 1) << "code " << code;
    }
    // Reached even after failed checks, since EXPECT macros do not return.
    std::setlocale(LC_CTYPE, "C");
}

struct FallbackCase {
    int code;
    LineGlyph line;
    char ascii;
};

// Double and single frames share a LineGlyph and can differ only in ASCII: 205 and 196 are both
// horizontal, but '=' and '-'.
TEST(Cp437, FallbackUsesLineDrawingForFramesAndAsciiForTheRest) {
    const FallbackCase cases[] = {
        {201, LineGlyph::upper_left, '+'},  {187, LineGlyph::upper_right, '+'},
        {200, LineGlyph::lower_left, '+'},  {188, LineGlyph::lower_right, '+'},
        {205, LineGlyph::horizontal, '='},  {186, LineGlyph::vertical, '|'},
        {196, LineGlyph::horizontal, '-'},  {179, LineGlyph::vertical, '|'},
        {218, LineGlyph::upper_left, '+'},  {191, LineGlyph::upper_right, '+'},
        {217, LineGlyph::lower_right, '+'}, {176, LineGlyph::shade, '#'},
        {221, LineGlyph::block, '#'},       {222, LineGlyph::block, '#'},
        {17, LineGlyph::none, '<'},         {24, LineGlyph::none, '^'},
        {25, LineGlyph::none, 'v'},         {26, LineGlyph::none, '>'},
        {27, LineGlyph::none, '<'},         {254, LineGlyph::none, '#'},
        {0, LineGlyph::none, ' '},          {255, LineGlyph::none, ' '},
        {65, LineGlyph::none, 'A'},         {130, LineGlyph::none, 'e'},
    };
    for (const FallbackCase& expected : cases) {
        const FallbackGlyph fallback = cp437_fallback(static_cast<unsigned char>(expected.code));
        EXPECT_EQ(fallback.line, expected.line) << "code " << expected.code;
        EXPECT_EQ(fallback.ascii, expected.ascii) << "code " << expected.code;
    }
}

TEST(Cp437, EveryFallbackIsPrintableAscii) {
    // An unsigned char counter would wrap from 255 to 0 and never end the loop.
    for (int code = 0; code <= 255; ++code) {
        const char ascii = cp437_fallback(static_cast<unsigned char>(code)).ascii;
        EXPECT_TRUE(ascii >= 32 && ascii <= 126) << "code " << code;
    }
}

TEST(Cp437, OnlyUtf8CodesetsGetUnicodeGlyphs) {
    EXPECT_TRUE(codeset_is_utf8("UTF-8"));
    EXPECT_TRUE(codeset_is_utf8("utf8"));
    // The name glibc reports for plain ASCII in the "C" locale.
    EXPECT_FALSE(codeset_is_utf8("ANSI_X3.4-1968"));
    EXPECT_FALSE(codeset_is_utf8("ISO-8859-1"));
    EXPECT_FALSE(codeset_is_utf8(""));
}

}  // namespace
