// Feet and inches, and the two-decimal rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>

#include "model/units.h"

namespace {

TEST(SplitFeetInchesTest, WholeFeetAndInches) {
    struct Case {
        float length;
        float feet;
        float inches;
    };
    const Case cases[] = {
        {16.5f, 16, 6},
        {0.25f, 0, 3},
        {32.95774841308594f, 32, 11.49298095703125f},  // 468 / 14.2 as stored
        {100, 100, 0},
    };
    for (const Case& c : cases) {
        const FeetInches split = split_feet_inches(c.length);
        EXPECT_EQ(split.feet, c.feet) << c.length;
        EXPECT_EQ(split.inches, c.inches) << c.length;
        // The whole-inch split cuts the same inches, never rounds them up
        // and never carries them into the feet.
        const FeetInches whole = split_feet_whole_inches(c.length);
        EXPECT_EQ(whole.feet, c.feet) << c.length;
        EXPECT_EQ(whole.inches, std::floor(c.inches)) << c.length;
    }
}

TEST(RoundHundredthsTest, Table) {
    struct Case {
        float x;
        float expected;
    };
    const Case cases[] = {
        {2.004f, 2.0f},    {2.005f, 2.01f},  {1.125f, 1.13f},
        {-1.125f, -1.12f}, {1.235f, 1.24f},  {-1.235f, -1.24f},
        {5.75f, 5.75f},    {23.0f, 23.0f},   {0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(round_hundredths(c.x), c.expected) << c.x;
    }
}

// A length in inches is stored in feet first, then split: 198 in is
// 16 ft 6 in, and 100 in is 8 ft and a little under 4 in (the float error
// of the stored feet).
TEST(SplitInchesTest, StoresTheFeetFirst) {
    EXPECT_EQ(split_inches(198).feet, 16);
    EXPECT_EQ(split_inches(198).inches, 6);
    const FeetInches hundred = split_inches(100);
    EXPECT_EQ(hundred.feet, 8);
    EXPECT_EQ(hundred.inches, 3.99999619f);
}

// A length's unit at its end, in any case: "mm" and "cm" are not taken for
// metres; a unit alone, or a text ending in none, has no suffix.
TEST(LengthSuffixTest, FindsTheUnitInAnyCase) {
    const struct {
        std::string_view text;
        std::optional<std::string_view> number;
        Unit unit;
    } cases[] = {
        {"64mm", "64", Unit::millimetres}, {"6.4cm", "6.4", Unit::centimetres}, {"6.4CM", "6.4", Unit::centimetres},
        {"30m", "30", Unit::metres},       {"30M", "30", Unit::metres},         {"100ft", "100", Unit::feet},
        {"100Ft", "100", Unit::feet},      {"2.5IN", "2.5", Unit::inches},      {"2.5Mm", "2.5", Unit::millimetres},
        {"ft", std::nullopt, Unit::none},  {"m", std::nullopt, Unit::none},     {"30", std::nullopt, Unit::none},
        {"30yd", std::nullopt, Unit::none}, {"", std::nullopt, Unit::none},
    };
    for (const auto& c : cases) {
        const std::optional<UnitSuffix> suffix = length_suffix(c.text);
        ASSERT_EQ(suffix.has_value(), c.number.has_value()) << c.text;
        if (!suffix) continue;
        EXPECT_EQ(suffix->number, *c.number) << c.text;
        EXPECT_EQ(suffix->unit, c.unit) << c.text;
    }
}

// Between every pair of length units, by the exact inch and foot.
TEST(ConvertLengthTest, CentimetresAmongTheOtherUnits) {
    const struct {
        long double value;
        Unit from;
        Unit to;
        long double expected;
    } cases[] = {
        {2.54L, Unit::centimetres, Unit::inches, 1},     {30.48L, Unit::centimetres, Unit::feet, 1},
        {1, Unit::inches, Unit::centimetres, 2.54L},    {1, Unit::metres, Unit::centimetres, 100},
        {64, Unit::millimetres, Unit::centimetres, 6.4L}, {6.4L, Unit::centimetres, Unit::millimetres, 64},
        {100, Unit::centimetres, Unit::metres, 1},      {12, Unit::inches, Unit::feet, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(static_cast<double>(convert_length(c.value, c.from, c.to)), static_cast<double>(c.expected),
                    1e-12)
            << static_cast<double>(c.value);
    }
    EXPECT_EQ(unit_symbol(Unit::centimetres), "cm");
}

}  // namespace
