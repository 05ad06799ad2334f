// The lengths the modelling cuts a design's figures to: the figure's label
// and unit kept, its number rescaled in double (not rounded to a float),
// and the text the answer writes for it in each kind of length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/antenna/cut_length.h"

namespace {

struct Case {
    float value;
    Unit unit;
    double scale;
    const char* text;
};

TEST(CutLength, WritesEachKindOfLengthInFeetAndInchesOrDecimals) {
    const std::vector<Case> cases = {
        {16.5f, Unit::feet_inches, 1.0, "16 ft 6.0 in"},
        {10.0f, Unit::feet_inches, 0.98, "9 ft 9.6 in"},
        // An inch length is shown in feet and inches of its feet.
        {120.0f, Unit::inch_length, 1.1, "11 ft 0.0 in"},
        // Inches that round up to 12 carry into the feet.
        {36.0f, Unit::feet_inches, 0.9999, "36 ft 0.0 in"},
        {36.0f, Unit::feet_inches, 0.99995, "36 ft 0.0 in"},
        {36.0f, Unit::feet_inches, 0.9997, "35 ft 11.9 in"},
        {8.0f, Unit::feet, 1.25, "10.00 ft"},
        // A small dimension stays in inches.
        {2.0f, Unit::inches, 1.25, "2.50 in"},
    };
    for (const Case& test : cases) {
        const Figure design{"LEG (ft, in)", test.value, test.unit, {{3, 40, "screen text"}}};
        const Figure cut = cut_length(design, test.scale);
        SCOPED_TRACE(test.text);
        EXPECT_EQ(cut.label, "LEG (ft, in)");
        EXPECT_EQ(cut.unit, test.unit);
        ASSERT_TRUE(cut.value.has_value());
        EXPECT_EQ(*cut.value, static_cast<double>(test.value) * test.scale);
        EXPECT_EQ(cut.line_text(), test.text);
        EXPECT_EQ(cut.stored_as, StoredAs::double_value);
    }
}

// The design's float times the scale keeps every digit of the double: a
// float of it would put the cut length in JSON off by up to a
// ten-millionth.
TEST(CutLength, KeepsTheScaledNumberAsADouble) {
    const Figure design{"TOTAL LENGTH", 32.957748f, Unit::feet_inches, {}};
    const double scale = 0.9712345678901;
    const Figure cut = cut_length(design, scale);
    ASSERT_TRUE(cut.value.has_value());
    EXPECT_EQ(*cut.value, static_cast<double>(32.957748f) * scale);
    EXPECT_NE(*cut.value, static_cast<double>(static_cast<float>(*cut.value)));
}

// A figure without a number (a word) has nothing to cut.
TEST(CutLength, AWordHasNoLength) {
    const Figure word{"SHAPE", std::nullopt, Unit::none, {{0, 0, "quad"}}};
    const Figure cut = cut_length(word, 1.02);
    EXPECT_FALSE(cut.value.has_value());
    EXPECT_TRUE(cut.parts.empty());
}

}  // namespace
