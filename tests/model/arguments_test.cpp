// Report labels taken from the labels the result screens write.
#include <gtest/gtest.h>

#include "model/arguments.h"
#include "model/entry.h"

namespace {

// Tables of inputs with their exact expected texts pin down how labels, numbers, quoted words and
// choices are turned into text or refused. Each test calls one function of the model and compares
// the result whole, so a changed blank or comma in a message fails. The number tests share two
// constant arguments, one running from 1 to 30 MHz and one with the fractional lower bound 0.01. A
// refusal arrives as a thrown BadArgument, whose message is what gets compared.
TEST(FigureLabel, DropsArrowsDashesAndBlanksAroundTheWords) {
    const struct {
        const char* caption;
        const char* label;
    } cases[] = {
        {"TOTAL LINE LOSS   ->", "TOTAL LINE LOSS"},
        {"TRANSMITTER OUTPUT->", "TRANSMITTER OUTPUT"},
        {"-- ERP -------->", "ERP"},
        {"LOSS PER 100 FT.  ->", "LOSS PER 100 FT."},
        {"1/4 WAVE TRANSFORMER   ->  ", "1/4 WAVE TRANSFORMER"},
        {"MATCHING SECTION IMPEDANCE IN OHMS ->  ", "MATCHING SECTION IMPEDANCE IN OHMS"},
        {"THE IMPEDANCE FOR THIS COAX IS       ->", "THE IMPEDANCE FOR THIS COAX IS"},
        {" The Full Length is --------->", "The Full Length is"},
        {"REF =>", "REF"},
        {"D/1 =>", "D/1"},
        {"A-LEG ->  ", "A-LEG"},
        {" -> ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(figure_label(c.caption), c.label) << c.caption;
}

}  // namespace

namespace {

constexpr Argument kFrequency = design_frequency_argument({1, 30});
constexpr Argument kLoss{.usage = "LOSS", .name = "loss", .unit = Unit::db_per_100_feet, .range = {0.01f, 20}};

// Turns both outcomes into a string, so that one table can hold accepted and refused texts. Only
// BadArgument is caught; another exception fails the test.
std::string refusal(std::string_view text, const Argument& argument) {
    try {
        number_argument(text, argument);
    } catch (const BadArgument& bad) {
        return bad.message;
    }
    return "accepted";
}

// What the screens take as a number, with a sign: digits with at most one
// point. The range is checked on the stored float, and a signed number is
// judged by its value.
TEST(NumberArgument, ReadsAsTheScreensDoAndSaysWhyNot) {
    struct Case {
        const char* text;
        // A reference is enough because the arguments are constants that live as long as the
        // program.
        const Argument& argument;
        const char* said;  // "accepted" or the message
    };
    // Two refusals are told apart: a well-formed number outside the bounds, and a text that is no
    // number. "-0" is well formed and fails because 0 is under 1, and the long rows of nines are
    // out of range although they exceed the largest float, about 3.4e38. "1e1" and "0x10" are no
    // numbers here, although the C library would read them as 10 and 16.
    const Case cases[] = {
        {"14.2", kFrequency, "accepted"},
        {"30.", kFrequency, "accepted"},
        {"+14.2", kFrequency, "accepted"},
        {"1", kFrequency, "accepted"},
        {".01", kLoss, "accepted"},  // stored as 0.01f: at the bound
        {".009", kLoss, "loss: \".009\" is out of range (0.01 to 20 dB per 100 ft)"},
        {"-1", kFrequency, "frequency: \"-1\" is out of range (1 to 30 MHz)"},
        {"-0", kFrequency, "frequency: \"-0\" is out of range (1 to 30 MHz)"},
        {"30.01", kFrequency, "frequency: \"30.01\" is out of range (1 to 30 MHz)"},
        {"99999999999999999999999999999999999999999", kFrequency,
         "frequency: \"99999999999999999999999999999999999999999\" is out of range (1 to 30 MHz)"},
        {"-99999999999999999999999999999999999999999", kFrequency,
         "frequency: \"-99999999999999999999999999999999999999999\" is out of range (1 to 30 MHz)"},
        {"", kFrequency, "frequency: \"\" is not a number (1 to 30 MHz)"},
        {".", kFrequency, "frequency: \".\" is not a number (1 to 30 MHz)"},
        {"-", kFrequency, "frequency: \"-\" is not a number (1 to 30 MHz)"},
        {"1..2", kFrequency, "frequency: \"1..2\" is not a number (1 to 30 MHz)"},
        {"14/", kFrequency, "frequency: \"14/\" is not a number (1 to 30 MHz)"},
        {"--1", kFrequency, "frequency: \"--1\" is not a number (1 to 30 MHz)"},
        {"1e1", kFrequency, "frequency: \"1e1\" is not a number (1 to 30 MHz)"},
        {" 14", kFrequency, "frequency: \" 14\" is not a number (1 to 30 MHz)"},
        {"0x10", kFrequency, "frequency: \"0x10\" is not a number (1 to 30 MHz)"},
        {"14\n2", kFrequency, "frequency: \"14\\n2\" is not a number (1 to 30 MHz)"},
    };
    for (const Case& c : cases) EXPECT_EQ(refusal(c.text, c.argument), c.said) << c.text;
}

// Nothing of an argument reaches the terminal raw: controls, DEL, invalid
// UTF-8 and C1 controls are escaped; printable UTF-8 stays.
TEST(Quoted, EscapesWhatCouldActOnTheTerminal) {
    // The text with a zero byte is given its length, since a view made from the bare literal would
    // stop at that byte. "\xc2\x9b" and "2J" are separate literals because a hex escape takes in
    // every hex digit that follows, the 2 included.
    const struct {
        std::string_view text;
        std::string_view quoted;
    } cases[] = {
        {"quad", "\"quad\""},
        {"", "\"\""},
        {"quad\x1b[2J", "\"quad\\e[2J\""},
        {"a\nb\tc\rd", "\"a\\nb\\tc\\rd\""},
        {std::string_view("\0x", 2), "\"\\x00x\""},
        {"\x7f", "\"\\x7f\""},
        {"say \"hi\" \\", "\"say \\\"hi\\\" \\\\\""},
        {"\xc2\xb5H", "\"\xc2\xb5H\""},           // µH, printable
        {"\xc2\x9b" "2J", "\"\\xc2\\x9b2J\""},    // CSI as a C1 control
        {"\xff\xfe", "\"\\xff\\xfe\""},           // not UTF-8
        {"\xe2\x82", "\"\\xe2\\x82\""},           // cut short
        {"\xc0\xaf", "\"\\xc0\\xaf\""},           // overlong
        {"\xed\xa0\x80", "\"\\xed\\xa0\\x80\""},  // a surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(quoted(c.text), c.quoted);
}

// A long text is cut after so many characters, each printable UTF-8
// character or escaped byte counting one, never inside a character or an
// escape; the mark stands outside the quotes.
TEST(Quoted, CutsALongTextWithAMark) {
    const std::string sixty_four(64, '7');
    const struct {
        std::string text;
        std::size_t most;
        std::string quoted;
    } cases[] = {
        {sixty_four, kQuotedCharacters, "\"" + sixty_four + "\""},
        {sixty_four + "8", kQuotedCharacters, "\"" + sixty_four + "\"..."},
        {std::string(100000, '9'), kQuotedCharacters, "\"" + std::string(64, '9') + "\"..."},
        {"abcdef", 3, "\"abc\"..."},
        {"ab\ncd", 3, "\"ab\\n\"..."},
        {"\xc2\xb5\xc2\xb5\xc2\xb5", 2, "\"\xc2\xb5\xc2\xb5\"..."},  // whole characters
        {"\xff\xfe\xfd", 2, "\"\\xff\\xfe\"..."},
        {"abc", 3, "\"abc\""},
        {"", 0, "\"\""},
        {"a", 0, "\"\"..."},
    };
    for (const auto& c : cases) EXPECT_EQ(quoted(c.text, c.most), c.quoted) << c.text.substr(0, 10);
    // A path is kept whole far beyond a typed argument's length.
    const std::string path = "/home/" + std::string(200, 'p') + "/deck.nec";
    EXPECT_EQ(quoted(path, kQuotedPathCharacters), "\"" + path + "\"");
}

TEST(DecimalText, WritesBoundsAsTheManualDoes) {
    // Several of these values have no exact float: 14.175f is stored as about 14.1750002, yet the
    // text must be the short "14.175".
    const struct {
        float x;
        const char* text;
    } cases[] = {{0.5f, "0.5"}, {2000, "2000"}, {0.01f, "0.01"}, {0.001f, "0.001"}, {1.8f, "1.8"},
                 {99999, "99999"}, {14.175f, "14.175"}, {-1, "-1"}};
    for (const auto& c : cases) EXPECT_EQ(decimal_text(c.x), c.text);
}

TEST(ChoiceArgument, NamesTheWords) {
    static constexpr std::string_view kinds[] = {"quad", "delta", "triangle"};
    constexpr Argument shape{.usage = "SHAPE", .name = "shape", .kind = ArgumentKind::word, .words = kinds};
    EXPECT_EQ(choice_argument("delta", shape), 1U);
    EXPECT_EQ(choice_argument("DELTA", shape), 1U);
    EXPECT_EQ(choice_argument("TriAngle", shape), 2U);
    try {
        choice_argument("Quad\x1b", shape);
        FAIL() << "accepted";
    } catch (const BadArgument& bad) {
        EXPECT_EQ(bad.message, "shape: \"Quad\\e\" is not quad, delta or triangle");
    }
}

// A word in any case is given back in the argument's own spelling; a word
// not among them, cut short or longer, is none.
TEST(CanonicalWord, SpellsTheWordAsTheArgumentDoes) {
    static constexpr std::string_view classes[] = {"AB", "B", "C", "five-eighths"};
    constexpr Argument amplifier{.usage = "AB|B|C", .name = "class", .kind = ArgumentKind::word, .words = classes};
    const struct {
        std::string_view text;
        std::optional<std::string_view> word;
    } cases[] = {
        {"ab", "AB"}, {"aB", "AB"}, {"c", "C"}, {"FIVE-EIGHTHS", "five-eighths"}, {"A", std::nullopt},
        {"ABC", std::nullopt}, {"", std::nullopt}, {"c ", std::nullopt}, {"\xc3\x83" "B", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(canonical_word(c.text, amplifier), c.word) << c.text;
    EXPECT_EQ(canonical_word("ab", kFrequency), std::nullopt);
}

// A length with its unit, in any case, read into the argument's unit as a
// float; a text with no unit, a unit alone or an argument that is no
// length are left to the number reading.
TEST(GivenLength, ReadsTheUnitTypedIntoTheArgumentsUnit) {
    constexpr Argument coil{.usage = "IN", .name = "coil diameter", .unit = Unit::inches, .range = {1.5f, 3}};
    constexpr Argument run{.usage = "FT", .name = "length", .unit = Unit::feet, .range = {10, 1000}};
    const struct {
        std::string_view text;
        const Argument& argument;
        std::optional<float> value;
        Unit typed_unit;
    } cases[] = {
        {"50.8mm", coil, 2.0f, Unit::millimetres}, {"5.08CM", coil, 2.0f, Unit::centimetres},
        {"0.0635m", coil, 2.5f, Unit::metres},      {"0.25Ft", coil, 3.0f, Unit::feet},
        {"1.5IN", coil, 1.5f, Unit::inches},        {"3048cm", run, 100.0f, Unit::centimetres},
        {"30.48M", run, 100.0f, Unit::metres},      {"2", coil, std::nullopt, Unit::none},
        {"mm", coil, std::nullopt, Unit::none},     {"2yd", coil, std::nullopt, Unit::none},
        {"5cm", kFrequency, std::nullopt, Unit::none},
    };
    for (const auto& c : cases) {
        const std::optional<GivenLength> length = given_length(c.text, c.argument);
        ASSERT_EQ(length.has_value(), c.value.has_value()) << c.text;
        if (!length) continue;
        EXPECT_EQ(length->value, *c.value) << c.text;
        EXPECT_EQ(length->typed_unit, c.typed_unit) << c.text;
    }
    try {
        given_length("500mm", coil);
        FAIL() << "accepted";
    } catch (const BadArgument& bad) {
        // In the unit typed.
        EXPECT_EQ(bad.message, "coil diameter: \"500mm\" is out of range (38.1 to 76.2 mm)");
    }
}

}  // namespace
