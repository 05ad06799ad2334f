// The band table: each band's design frequency is its middle, the bands
// rise in frequency, and a name is found in any case but only whole.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/bands.h"

namespace {

TEST(Bands, StandForTheirMiddlesInRisingOrder) {
    float below = 0;
    for (const Band& band : bands()) {
        EXPECT_LT(band.low_mhz, band.high_mhz) << band.name;
        EXPECT_GT(band.low_mhz, below) << band.name;
        below = band.high_mhz;
        // The middle, to the kilohertz where it falls between.
        const double middle = (static_cast<double>(band.low_mhz) + band.high_mhz) / 2;
        EXPECT_NEAR(band.design_mhz, middle, 0.0005 + 1e-6 * middle) << band.name;
        EXPECT_TRUE(band.low_mhz <= band.design_mhz && band.design_mhz <= band.high_mhz) << band.name;
    }
}

TEST(Bands, AreFoundInAnyCaseButWhole) {
    const struct {
        const char* name;
        float design_mhz;  // 0: none
    } cases[] = {
        {"20m", 14.175f}, {"20M", 14.175f}, {"70CM", 435.0f}, {"1.25m", 223.5f}, {"1.25M", 223.5f},
        {"33cm", 915.0f}, {"23Cm", 1270.0f}, {"13cm", 2375.0f}, {"9cm", 3400.0f}, {"160m", 1.9f},
        {"20", 0}, {"20mm", 0}, {"m", 0}, {"", 0}, {"1.2m", 0}, {"2m ", 0}, {"5cm", 0},
    };
    for (const auto& c : cases) {
        const auto band = find_band(c.name);
        if (c.design_mhz == 0) {
            EXPECT_FALSE(band.has_value()) << c.name;
        } else {
            ASSERT_TRUE(band.has_value()) << c.name;
            EXPECT_EQ(band->design_mhz, c.design_mhz) << c.name;
        }
    }
}

}  // namespace
