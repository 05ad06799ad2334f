// The code page 437 table and its fallbacks for non-Unicode locales.
#include "console/terminal/cp437.h"

#include <array>
#include <cctype>

#include "console/utf8.h"

namespace {

// Index = cell code. 0 is shown blank (the PC shows NUL as an empty cell).
constexpr std::array<char32_t, 256> unicode_of_code = {
    // 0x00: blank and the graphic forms of the control codes
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 0x20-0x7E: ASCII; 0x7F: house
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 0x80: accented letters and currency
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    // 0xB0: shades and box drawing
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    // 0xE0: Greek letters and mathematics; 0xFF: no-break space
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

// The ASCII stand-in of each code 0x00-0x1F and 0x80-0xFF; '?' where no
// letter or sign comes close.
constexpr std::string_view ascii_low =
    " @@*****#o#????*"  // 0x00
    "><|!PS_|^v><L-^v";  // 0x10
constexpr std::string_view ascii_high =
    "CueaaaaceeeiiiAA"  // 0x80
    "EaAooouuyOUcLYPf"  // 0x90
    "aiounNao?--%%!<>"  // 0xA0
    "###|++++++|+++++"  // 0xB0
    "++++-++++++++=++"  // 0xC0
    "+++++++++++#####"  // 0xD0
    "aBGpSsmtFTOd8fen"  // 0xE0
    "=+><()/=o..Vn2# ";  // 0xF0
// The lookups by code have no range check of their own, so a short table would be read past its
// end. Only the total length is checked: an extra character in one row and a missing one in
// another still pass.
static_assert(ascii_low.size() == 0x20 && ascii_high.size() == 0x80);

LineGlyph line_glyph_of(unsigned char code) {
    switch (code) {
    case 0xC4: case 0xCD:
        return LineGlyph::horizontal;
    case 0xB3: case 0xBA:
        return LineGlyph::vertical;
    case 0xDA: case 0xC9: case 0xD5: case 0xD6:
        return LineGlyph::upper_left;
    case 0xBF: case 0xBB: case 0xB7: case 0xB8:
        return LineGlyph::upper_right;
    case 0xC0: case 0xC8: case 0xD3: case 0xD4:
        return LineGlyph::lower_left;
    case 0xD9: case 0xBC: case 0xBD: case 0xBE:
        return LineGlyph::lower_right;
    // A tee is named for where its arm points, while curses names it for the side its stem is on:
    // the backend draws tee_pointing_right with ACS_LTEE.
    case 0xC3: case 0xC6: case 0xC7: case 0xCC:
        return LineGlyph::tee_pointing_right;
    case 0xB4: case 0xB5: case 0xB6: case 0xB9:
        return LineGlyph::tee_pointing_left;
    case 0xC1: case 0xCA: case 0xCF: case 0xD0:
        return LineGlyph::tee_pointing_up;
    case 0xC2: case 0xCB: case 0xD1: case 0xD2:
        return LineGlyph::tee_pointing_down;
    case 0xC5: case 0xCE: case 0xD7: case 0xD8:
        return LineGlyph::cross;
    case 0xB0: case 0xB1: case 0xB2:
        return LineGlyph::shade;
    // Half blocks lose their shape: 0xDC (▄) gives the same form as the full block 0xDB.
    case 0xDB: case 0xDC: case 0xDD: case 0xDE: case 0xDF:
        return LineGlyph::block;
    default:
        return LineGlyph::none;
    }
}

}  // namespace

char32_t cp437_to_unicode(unsigned char code) { return unicode_of_code[code]; }

std::string cp437_to_utf8(unsigned char code) {
    std::string text;
    append_utf8(text, unicode_of_code[code]);
    return text;
}

// Fills in both forms independently, so the ASCII one is there even when a line form exists. For
// 0xCD (═) line is horizontal, the same as for 0xC4, but ascii is '=' from index 0x4D, where 0xC4
// has '-'.
FallbackGlyph cp437_fallback(unsigned char code) {
    FallbackGlyph fallback;
    fallback.line = line_glyph_of(code);
    if (code < 0x20) {
        fallback.ascii = ascii_low[code];
    } else if (code < 0x7F) {
        fallback.ascii = static_cast<char>(code);
    } else if (code == 0x7F) {
        // 0x7F is in neither table, and passed on unchanged it would be the DEL control code, not
        // a glyph.
        fallback.ascii = '^';
    } else {
        fallback.ascii = ascii_high[code - 0x80];
    }
    return fallback;
}

bool codeset_is_utf8(std::string_view codeset) {
    std::string folded;
    for (char c : codeset) {
        // tolower accepts only unsigned char values and EOF, so a char that may be negative is
        // cast first.
        if (c != '-' && c != '_') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The whole folded name must match: "UTF-8" and "utf8" pass, while "UTF-16" and an empty name
    // do not.
    return folded == "utf8";
}
