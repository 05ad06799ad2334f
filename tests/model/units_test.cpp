// Feet and inches, and the two-decimal rounding.
#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
