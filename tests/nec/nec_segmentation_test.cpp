// NEC's segmentation guideline: the counts chosen for thin, thick, short
// and overlong wires, and the check of counts a designer gives.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "nec/nec_segmentation.h"

namespace {

struct GuidelineCase {
    const char* what;
    double length_m;
    double radius_m;
    double highest_mhz;
    std::optional<int> segments;
};

TEST(NecGuidelineSegments, ChoosesTheLeastOddCountWithinTheLimits) {
    const GuidelineCase cases[] = {
        // lambda = 20.53 m: 10.1 / (lambda / 20) = 9.8, so 10, made odd.
        {"thin dipole", 10.1, 0.001, 14.6, 11},
        // 41.07 m at 7.3 MHz: 20 / 2.053 = 9.7.
        {"thin wire, lower band", 20.0, 0.001, 7.3, 11},
        // An odd count already: 4.9 / (20.53 / 20) = 4.8, so 5.
        {"odd without rounding up", 4.9, 0.001, 14.6, 5},
        // A short jumper keeps one segment.
        {"short jumper", 0.05, 0.001, 14.0, 1},
        // lambda = 10 m at 30 MHz: lambda / 20 gives 5 segments of 0.4 m, under 8
        // radii (0.48 m); 3 of 0.667 m keep 8 radii and lambda / 10.
        {"thick tube, fewer segments", 2.0, 0.06, 30.0, 3},
        // 8 radii (1.12 m) would leave 1 segment, longer than lambda / 10;
        // 4 radii (0.56 m) allow 3.
        {"very thick tube, down to 4 radii", 2.0, 0.14, 30.0, 3},
        // Not even 4 radii fit 3 segments of lambda / 10 or less.
        {"too thick", 2.0, 0.2, 30.0, std::nullopt},
        {"too thick for one segment", 0.05, 0.02, 14.0, std::nullopt},
        // Over 2000 segments of lambda / 20, and 1001 of lambda / 10.
        {"too long", 1000.0, 0.001, 30.0, std::nullopt},
    };
    for (const GuidelineCase& test : cases) {
        EXPECT_EQ(nec_guideline_segments(test.length_m, test.radius_m, test.highest_mhz), test.segments)
            << test.what;
    }
}

TEST(NecGuidelineSegments, ChosenCountsAreOddAndKeepTheHardLimits) {
    for (double length = 0.3; length < 60.0; length *= 1.37) {
        for (double radius : {0.0005, 0.002, 0.0125, 0.04}) {
            for (double megahertz : {1.85, 3.6, 7.1, 14.2, 21.2, 29.0}) {
                const std::optional<int> count = nec_guideline_segments(length, radius, megahertz);
                if (!count) continue;
                SCOPED_TRACE(std::to_string(length) + " m, radius " + std::to_string(radius) + " at " +
                             std::to_string(megahertz) + " MHz");
                EXPECT_EQ(*count % 2, 1);
                EXPECT_EQ(nec_segmentation_problem(length, radius, *count, megahertz), "");
            }
        }
    }
}

TEST(NecSegmentationProblem, NamesTheLimitAGivenCountBreaks) {
    // lambda = 21.11 m at 14.2 MHz.
    EXPECT_EQ(nec_segmentation_problem(10.0, 0.001, 3, 14.2),
              "3 segments of 3.333 m are longer than a tenth of the wavelength (2.111 m at 14.2 MHz)");
    EXPECT_EQ(nec_segmentation_problem(10.0, 0.001, 5, 14.2), "");
    EXPECT_EQ(nec_segmentation_problem(1.0, 0.001, 300, 14.2),
              "300 segments of 0.003333 m are shorter than 4 wire radii (0.004 m)");
    EXPECT_EQ(nec_segmentation_problem(1.0, 0.001, 240, 14.2), "");
    EXPECT_EQ(nec_segmentation_problem(1000.0, 0.001, 1001, 14.2), "1001 segments are more than the 999 a wire may have");
}

TEST(NecFewestSegments, IsTheLeastOddCountWithinATenthOfTheWavelength) {
    EXPECT_EQ(nec_fewest_segments(10.0, 14.2), 5);   // 10 / 2.111 = 4.7
    EXPECT_EQ(nec_fewest_segments(1.0, 14.2), 1);
    EXPECT_EQ(nec_fewest_segments(1000.0, 30.0), kMostSegmentsPerWire + 1);
}

}  // namespace
