// Key decoding: characters and the library's key codes to key texts, and
// the escape-sequence reader that keeps an unknown sequence from arriving
// as keys of its own.
#include <gtest/gtest.h>

#include <curses.h>

#include <string>

#include "console/terminal/keys.h"

namespace {

std::string scan(int code) { return std::string{'\0', static_cast<char>(code)}; }

TEST(Keys, CharactersBecomeTheirCodes) {
    struct Case {
        char32_t character;
        std::string key;
    };
    const Case cases[] = {
        {U'1', "1"},   {U'7', "7"},   {U'A', "A"},    {U'y', "y"},   {U'.', "."},
        {U'/', "/"},   {U' ', " "},   {U'~', "~"},    {13, "\r"},    {10, "\r"},
        {8, "\b"},     {127, "\b"},   {27, "\x1b"},   {9, "\t"},     {0, scan(3)},
        {U'é', refused_key},          {U'€', refused_key},           {U'■', refused_key},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(key_from_character(entry.character), entry.key) << "U+" << std::hex << static_cast<unsigned>(entry.character);
    }
}

TEST(Keys, CursorAndFunctionKeysBecomeScanCodes) {
    struct Case {
        int key_code;
        std::string key;
    };
    const Case cases[] = {
        {KEY_UP, scan(72)},       {KEY_DOWN, scan(80)},  {KEY_LEFT, scan(75)},  {KEY_RIGHT, scan(77)},
        {KEY_HOME, scan(71)},     {KEY_END, scan(79)},   {KEY_PPAGE, scan(73)}, {KEY_NPAGE, scan(81)},
        {KEY_IC, scan(82)},       {KEY_DC, scan(83)},    {KEY_A1, scan(71)},    {KEY_C3, scan(81)},
        {KEY_F(1), scan(59)},     {KEY_F(2), scan(60)},  {KEY_F(5), scan(63)},  {KEY_F(10), scan(68)},
        {KEY_BACKSPACE, "\b"},    {KEY_ENTER, "\r"},     {KEY_F(11), refused_key},
        {KEY_BTAB, refused_key},  {KEY_MOUSE, refused_key},                     {KEY_MAX + 7, refused_key},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(key_from_key_code(entry.key_code), entry.key) << "key code " << entry.key_code;
    }
}

// The refused key must fail every test a widget makes: a menu's "1" to "7"
// in text order, a yes/no answer found whole in "YyNn", a field's range of
// first-character codes (the lowest any field allows is 46), Enter and
// Backspace.
TEST(Keys, RefusedKeyPassesNoWidgetsTest) {
    EXPECT_LT(refused_key, "1");
    EXPECT_EQ(std::string("YyNn").find(refused_key), std::string::npos);
    EXPECT_EQ(static_cast<unsigned char>(refused_key[0]), 0);
    EXPECT_NE(refused_key, "\r");
    EXPECT_NE(refused_key, "\b");
    EXPECT_EQ(refused_key.size(), 2u);
}

// How many characters after the ESC the reader takes as one sequence.
int sequence_length(const std::u32string& after_escape) {
    EscapeSequence sequence;
    int taken = 0;
    for (char32_t character : after_escape) {
        ++taken;
        if (!sequence.add(character)) return taken;
    }
    return -taken;  // still wants more
}

TEST(Keys, UnknownEscapeSequencesAreTakenWhole) {
    struct Case {
        const char* what;
        std::u32string after_escape;
        int length;  // negative: the sequence is not complete yet
    };
    const Case cases[] = {
        {"cursor key", U"[A", 2},
        {"key with modifiers, digits inside", U"[1;5A", 5},
        {"bracketed digits", U"[17;2~rest", 6},
        {"single shift", U"OPx", 2},
        {"Alt with a key", U"1", 1},
        {"Alt with a letter", U"xyz", 1},
        {"string ended by BEL", U"]0;title\a7", 9},
        {"string ended by ESC \\", U"]0;t\x1b\\7", 6},
        {"control character breaks a sequence", U"[1\r", 3},
        {"incomplete", U"[12", -3},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(sequence_length(entry.after_escape), entry.length) << entry.what;
    }
}

TEST(Keys, RunawaySequenceIsCutOff) {
    const std::u32string runaway = U"[" + std::u32string(200, U'1');
    EXPECT_EQ(sequence_length(runaway), EscapeSequence::longest);
}

TEST(Keys, NothingAfterEscapeIsALoneEscape) {
    EscapeSequence sequence;
    EXPECT_TRUE(sequence.empty());
    sequence.add(U'[');
    EXPECT_FALSE(sequence.empty());
}

}  // namespace
