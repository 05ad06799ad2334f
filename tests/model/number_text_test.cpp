// Number text: the bare form, every numeric template of the program, the
// reading of typed numbers, floor_int and round_int, and how the two
// number writes meet the fit rule. Expected texts are exact, blanks included.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "console/console.h"
#include "console/number_writing.h"
#include "support/console_fixture.h"

namespace {

struct BareCase {
    float x;
    const char* expected;
};

TEST(NumberTextTest, BareForm) {
    const BareCase cases[] = {
        {5.0f, " 5 "},
        {-2.5f, "-2.5 "},
        {0.5f, " .5 "},
        {0.0f, " 0 "},
        {-0.0f, " 0 "},
        {1234567.0f, " 1234567 "},
        {-1234567.0f, "-1234567 "},
        {12345678.0f, " 1.234568E+07 "},
        {10000000.0f, " 1E+07 "},
        {100.0f, " 100 "},
        {0.0001234f, " .0001234 "},
        {0.00001234f, " 1.234E-05 "},
        {1.15f, " 1.15 "},
        {2.0f / 3.0f, " .6666667 "},
        {-0.5f, "-.5 "},
        {2.004f, " 2.004 "},
        // Last digit exactly 7 places after the point: still fixed.
        {0.12345678f, " .1234568 "},
        {5e-8f, " 5E-08 "},
        // 9.999999974752427E-07: the carry leaves one digit.
        {1e-6f, " .000001 "},
        // Held as 99999992.
        {99999995.0f, " 9.999999E+07 "},
        {-12345678.0f, "-1.234568E+07 "},
        {std::numeric_limits<float>::max(), " 3.402823E+38 "},
        {std::numeric_limits<float>::denorm_min(), " 1.401298E-45 "},
    };
    for (const BareCase& c : cases) {
        EXPECT_EQ(number_text(c.x), c.expected) << "x = " << c.x;
    }
}

struct TemplateCase {
    const char* template_text;
    float x;
    const char* expected;
};

TEST(FormatNumberTest, TwoIntegerPositionsOneDecimal) {
    const TemplateCase cases[] = {
        {"##.#", 12.34f, "12.3"},
        {"##.#", 0.5f, " 0.5"},
        {"##.#", -0.5f, "-0.5"},
        {"##.#", 0.04f, " 0.0"},
        {"##.#", 0.05f, " 0.1"},
        {"##.#", -0.004f, "-0.0"},
        {"##.#", 2.25f, " 2.3"},
        {"##.#", 9.96f, "10.0"},
        {"##.#", 1.15f, " 1.1"},
        {"##.#", 123.4f, "%123.4"},
        {"##.#", -12.3f, "%-12.3"},
        {"##.#", 0.0f, " 0.0"},
        // Too wide by 4 still grows; by 5 takes the exponent form.
        {"##.#", 123456.0f, "%123456.0"},
        {"##.#", 1234567.0f, "% 1.2E+06"},
        {"##.#", -1234567.0f, "%-1.2E+06"},
        {"##.#", 9960000.0f, "% 1.0E+07"},
    };
    for (const TemplateCase& c : cases) {
        EXPECT_EQ(format_number(c.template_text, c.x), c.expected)
            << '"' << c.template_text << "\" with " << c.x;
    }
}

TEST(FormatNumberTest, FieldsWithoutIntegerPositions) {
    const TemplateCase cases[] = {
        {".##", 0.5f, ".50"},
        {".##", 1.5f, "%1.50"},
        {".##", -0.5f, "%-.50"},
        {".# in.", 0.25f, ".3 in."},
        {".# in.", 0.04f, ".0 in."},
        // 0.9599999785: the carry makes a whole unit.
        {".# in.", 0.96f, "%1.0 in."},
        // 0.0315000005: the first dropped digit is 5.
        {".### -", 0.0315f, ".032 -"},
        {".### RADIUS", 0.0315f, ".032 RADIUS"},
        // 0.0005000000237: the first digit lies right after the last place.
        {".### RADIUS", 0.0005f, ".001 RADIUS"},
        {".### RADIUS", 0.0004f, ".000 RADIUS"},
        {".### RADIUS", -0.0004f, "%-.000 RADIUS"},
        {".### RADIUS", 12345678.0f, "% .123E+08 RADIUS"},
    };
    for (const TemplateCase& c : cases) {
        EXPECT_EQ(format_number(c.template_text, c.x), c.expected)
            << '"' << c.template_text << "\" with " << c.x;
    }
}

TEST(FormatNumberTest, WholeNumberFields) {
    const TemplateCase cases[] = {
        {"###", 7.6f, "  8"},
        {"###", 0.4f, "  0"},
        {"###", -0.4f, " -0"},
        {"###", 999.5f, "%1000"},
        {"###", -99.5f, "%-100"},
        {"###", 1234567.0f, "%1234567"},
        {"###", 12345678.0f, "% 12E+06"},
        {"###", 123456789.0f, "% 12E+07"},
        {"### ft.", 42.0f, " 42 ft."},
        {"### ft.", 0.0f, "  0 ft."},
        {"### FT.", 12.5f, " 13 FT."},
        {"   ## DB", 3.5f, "    4 DB"},
        {"   ## DB", -3.0f, "   -3 DB"},
        {"   ## DB", -0.4f, "   -0 DB"},
        {"   ## DB", -25.5f, "   %-26 DB"},
        {"   ## DB", 1234567.0f, "   % 1E+06 DB"},
        {"####  WATTS", 1500.0f, "1500  WATTS"},
        // Held as 12345.599609375.
        {"####  WATTS", 12345.6f, "%12346  WATTS"},
        {"#### FEET", 0.5f, "   1 FEET"},
        {"#### FEET", 2.5f, "   3 FEET"},
        {"#### FT.", 99999.5f, "%100000 FT."},
        {"#### WATTS", -999.0f, "-999 WATTS"},
        {"#### WATTS", -1000.0f, "%-1000 WATTS"},
    };
    for (const TemplateCase& c : cases) {
        EXPECT_EQ(format_number(c.template_text, c.x), c.expected)
            << '"' << c.template_text << "\" with " << c.x;
    }
}

TEST(FormatNumberTest, TemplatesWithLiteralTexts) {
    const TemplateCase cases[] = {
        {"  ##.# IN.", 5.25f, "   5.3 IN."},
        // Held as 10.3500003815.
        {"  ##.# IN.", 10.35f, "  10.4 IN."},
        {" ##.#  DB", -7.25f, " -7.3  DB"},
        // Held as 99.9599990845: the first dropped digit is still 5.
        {" ##.#  DB", 99.96f, " %100.0  DB"},
        {"##.#  DB", -12.3f, "%-12.3  DB"},
        {"##.#  DB", 0.0f, " 0.0  DB"},
        {"##.# in.", 6.0f, " 6.0 in."},
        {"##.# in.", 11.99f, "12.0 in."},
        // Held as 7.0374999046.
        {"##.### mhz.", 7.0375f, " 7.037 mhz."},
        {"##.### mhz.", 28.5f, "28.500 mhz."},
        {"###.# FT.", 142.25f, "142.3 FT."},
        {"###.# FT.", 0.95f, "  0.9 FT."},
        {"###.# MHZ", 146.52f, "146.5 MHZ"},
        {"###.# MHZ", 1296.1f, "%1296.1 MHZ"},
        {"###.##", 3.14159f, "  3.14"},
        // Held as -0.0049999999: rounds to 0 and keeps its sign.
        {"###.##", -0.005f, " -0.00"},
        {"####.# OHMS", 1234.56f, "1234.6 OHMS"},
        {"####.# OHMS", 12345.6f, "%12345.6 OHMS"},
        {"####.# ohms.", 300.0f, " 300.0 ohms."},
        {"####.# ohms.", 75.25f, "  75.3 ohms."},
        {"####.# ohms.", 12345678.0f, "%12345678.0 ohms."},
        {"####.# ohms.", 123456789.0f, "% 123.5E+06 ohms."},
        {"####.### mhz.", 14.2f, "  14.200 mhz."},
        {"####.### mhz.", 3.5f, "   3.500 mhz."},
        {"####.### mhz.", 1296.1f, "1296.100 mhz."},
    };
    for (const TemplateCase& c : cases) {
        EXPECT_EQ(format_number(c.template_text, c.x), c.expected)
            << '"' << c.template_text << "\" with " << c.x;
    }
}

// Values far too wide for their fields, and negatives, in the shapes the
// program's templates have: the "%" form that grows to the right (by up to
// four positions) and the exponent form, whose rounded mantissa may carry.
TEST(FormatNumberTest, WideAndNegativeValuesInEachFieldShape) {
    const TemplateCase cases[] = {
        // Held as -123456792: three digits before the point, three decimals.
        {"####.### mhz.", -123456789.0f, "%-123.457E+06 mhz."},
        // Two significant digits round 99999.5 up to .10E+06.
        {".##", -99999.5f, "%-.10E+06"},
        {".##", 123456.0f, "% .12E+06"},
        {".### -", 1.0f, "%1.000 -"},
        // Held as -0.0500000007: rounds to one unit of the last place.
        {".# in.", -0.05f, "%-.1 in."},
        // Held as -99999.9921875: too wide by exactly four.
        {"###.##", -99999.99f, "%-99999.99"},
        {"###.##", 999999.0f, "%999999.00"},
        {"   ## DB", -99995.0f, "   %-99995 DB"},
        // Held as 99999.953125: the rounding adds a digit, still within four.
        {"  ##.# IN.", 99999.95f, "  %100000.0 IN."},
        {"####.# OHMS", -0.04f, "  -0.0 OHMS"},
    };
    for (const TemplateCase& c : cases) {
        EXPECT_EQ(format_number(c.template_text, c.x), c.expected)
            << '"' << c.template_text << "\" with " << c.x;
    }
}

// Fields the program does not use, read the same way: a point with no
// decimal positions still shows, and a one-position field keeps one
// mantissa digit in the exponent form.
TEST(FormatNumberTest, UnusedFieldShapes) {
    EXPECT_EQ(format_number("##.", 7.6f), " 8.");
    EXPECT_EQ(format_number("#", 123456.0f), "% 1E+05");
    EXPECT_EQ(format_number("TOTAL ## OF ##", 7.0f), "TOTAL  7 OF ##");
}

struct ParseCase {
    const char* text;
    double expected;
};

TEST(ParseNumberTest, ReadsTheNumberTheTextSpells) {
    const ParseCase cases[] = {
        {"", 0.0},
        {" ", 0.0},
        {".", 0.0},
        {"/", 0.0},
        {"-", 0.0},
        {"+-5", 0.0},
        {"E5", 0.0},
        {"0E999", 0.0},
        {" 12.5", 12.5},
        {"1.2.3", 1.2},
        {"1 4", 14.0},
        {"\t1\r\n4 ", 14.0},
        {"1/4", 1.0},
        {"14/", 14.0},
        {"14/2", 14.0},
        {"1-2", 1.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"00012", 12.0},
        {"-3.5", -3.5},
        {"+7", 7.0},
        {"- 7", -7.0},
        {"1.5E3", 1500.0},
        {"2D-2", 0.02},
        {"2.5e+1", 25.0},
        {"1d2", 100.0},
        {"1E - 2", 0.01},
        {"12E", 12.0},
        {"12E+", 12.0},
        {"1.2E3.4", 1200.0},
        {"7A", 7.0},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(parse_number(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ParseNumberTest, OnlyEighteenDigitsAreSignificant) {
    const ParseCase cases[] = {
        // Digits past the 18th before the point count as zeros.
        {"12345678901234567890", 12345678901234567800.0},
        {"123456789012345678901234", 123456789012345678e6},
        {"1.2345678901234567890", 1.23456789012345678},
        // Leading zeros are not significant digits.
        {"000000000000000000001234567890123456789", 123456789012345678e1},
        {"0.000000000000000000000012345", 1.2345e-23},
        // 2^53 + 1 is a tie between two doubles: the dropped 19th digit would
        // have rounded it up, the 18 significant digits round it to even.
        {"9007199254740993.001", 9007199254740992.0},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(parse_number(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ParseNumberTest, ExponentsBeyondTheDoubleRangeNeverFail) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(parse_number("1E999"), infinity);
    EXPECT_EQ(parse_number("-1D999"), -infinity);
    EXPECT_EQ(parse_number("1e99999999999999999999999999"), infinity);
    EXPECT_EQ(parse_number("1E-999"), 0.0);
    EXPECT_EQ(parse_number("1E-99999999999999999999999999"), 0.0);
}

TEST(RoundingTest, FloorIntGoesTowardMinusInfinity) {
    EXPECT_EQ(floor_int(-2.5f), -3.0f);
    EXPECT_EQ(floor_int(2.5f), 2.0f);
    EXPECT_EQ(floor_int(-3.0f), -3.0f);
    EXPECT_EQ(floor_int(0.99999994f), 0.0f);
    EXPECT_EQ(floor_int(Real{-2.5L}), -3.0L);
    EXPECT_EQ(floor_int(Real{16.5L}), 16.0L);
    EXPECT_EQ(floor_int(Real{-0.0000001L}), -1.0L);
}

struct RoundCase {
    Real x;
    int expected;
};

TEST(RoundingTest, RoundIntTakesTheEvenNeighbourOfAHalf) {
    const RoundCase cases[] = {
        {2.5L, 2},
        {3.5L, 4},
        {-2.5L, -2},
        {-3.5L, -4},
        {0.5L, 0},
        {1.5L, 2},
        {2.4999999L, 2},
        {2.5000001L, 3},
        {-0.4L, 0},
        {32767.4L, 32767},
        {-32768.4L, -32768},
        // Rounds to -32768, which is in range.
        {-32768.5L, -32768},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(round_int(c.x), c.expected) << "x = " << static_cast<double>(c.x);
    }
}

using NumberFaultTest = ConsoleTest;

TEST_F(NumberFaultTest, RoundIntOutsideSixteenBitsIsOverflow) {
    const Real out_of_range[] = {
        32767.5L, 32768.0L, -32768.6L, 1e10L,
        std::numeric_limits<Real>::infinity(), std::numeric_limits<Real>::quiet_NaN(),
    };
    for (const Real x : out_of_range) {
        // A fresh report for each case.
        console.reporting_fault = false;
        clear_screen();
        backend.type("x");  // the key for "Hit any key to return to system"
        EXPECT_EQ(run([&] { round_int(x); }), Outcome::fatal_error)
            << "x = " << static_cast<double>(x);
        EXPECT_EQ(row(23), "Overflow") << "x = " << static_cast<double>(x);
        EXPECT_TRUE(backend.script_finished()) << "the report waited for its key";
    }
}

TEST_F(NumberFaultTest, NonFiniteNumbersAreFaultedLikeStore) {
    backend.type("x");
    EXPECT_EQ(run([] { number_text(std::numeric_limits<float>::infinity()); }),
              Outcome::fatal_error);
    EXPECT_EQ(row(23), "Overflow");
}

TEST_F(NumberFaultTest, TemplateWithoutFieldIsIllegalFunctionCall) {
    backend.type("x");
    EXPECT_EQ(run([] { format_number(" ft.", 1.0f); }), Outcome::fatal_error);
    EXPECT_EQ(row(23), "Illegal function call");
}

using NumberWriteTest = ConsoleTest;

TEST_F(NumberWriteTest, BareNumberIncludesItsBlanksInPlace) {
    move_cursor(5, 10);
    write_number(7.0f);
    expect_text(5, 9, "  7  ");
    EXPECT_EQ(code(5, 10), ' ');
    EXPECT_EQ(code(5, 11), '7');
    EXPECT_EQ(code(5, 12), ' ');
    EXPECT_EQ(screen().cursor_row(), 5);
    EXPECT_EQ(screen().cursor_column(), 13);
}

TEST_F(NumberWriteTest, BareNumberThatWouldPassColumn80StartsOnTheNextRow) {
    // " 1.234568E+07 " is 14 characters: from column 67 it ends in column 80.
    move_cursor(5, 67);
    write_number(12345678.0f);
    expect_text(5, 67, " 1.234568E+07 ");
    EXPECT_EQ(screen().cursor_column(), 81);

    // From column 68 its trailing blank would reach column 81.
    move_cursor(8, 68);
    write_number(12345678.0f);
    EXPECT_EQ(row(8), "");
    expect_text(9, 1, " 1.234568E+07 ");
    EXPECT_EQ(screen().cursor_row(), 9);
    EXPECT_EQ(screen().cursor_column(), 15);
}

TEST_F(NumberWriteTest, BareNumberWithLineBreak) {
    move_cursor(5, 10);
    write_number(-2.5f, true);
    expect_text(5, 10, "-2.5 ");
    EXPECT_EQ(screen().cursor_row(), 6);
    EXPECT_EQ(screen().cursor_column(), 1);
}

TEST_F(NumberWriteTest, TemplateOutputIsNotMovedByTheFitRule) {
    move_cursor(5, 78);
    write_formatted("##.#", 12.34f);
    expect_text(5, 78, "12.");
    expect_text(6, 1, "3");
    EXPECT_EQ(screen().cursor_row(), 6);
    EXPECT_EQ(screen().cursor_column(), 2);
}

TEST_F(NumberWriteTest, TemplateOutputAddsNoBlankAndBreaksWhenAsked) {
    move_cursor(7, 20);
    write_formatted("### ft.", 42.0f, true);
    expect_text(7, 19, "  42 ft. ");
    EXPECT_EQ(screen().cursor_row(), 8);
    EXPECT_EQ(screen().cursor_column(), 1);

    move_cursor(10, 5);
    write_formatted("##.#", 123.4f);
    expect_text(10, 5, "%123.4");
    EXPECT_EQ(screen().cursor_column(), 11);
}

}  // namespace
