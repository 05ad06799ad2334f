// The wire gauge table and the conductor radius a gauge gives.
#include <gtest/gtest.h>

#include "model/feedline/wire_gauge.h"

namespace {

TEST(WireGaugeTable, RunsFrom8To30InWholeGauges) {
    float gauge = 8;
    // The counter steps by one per entry, so a gap, a repeat or a wrong order fails here; a table
    // cut short would still pass, which is why the last entry is checked as well.
    for (const WireGauge& entry : WireGaugeTable) EXPECT_EQ(entry.gauge, gauge++);
    EXPECT_EQ(WireGaugeTable.back().gauge, 30);
}

struct GaugeRadiusCase {
    float gauge;
    // Compared exactly, so the literals carry enough digits to name one float.
    float radius;
};

class GaugeRadius : public ::testing::TestWithParam<GaugeRadiusCase> {};

TEST_P(GaugeRadius, HalvesTheDiameterInInches) {
    float gauge = GetParam().gauge;
    // No case expects -1, so a gauge without an entry passes only if the call writes 0 itself.
    float radius = -1;
    gauge_radius(gauge, radius);
    EXPECT_EQ(radius, GetParam().radius);
    EXPECT_EQ(gauge, GetParam().gauge);
}

// Gauge 14.5 lies between two entries and gives 0, neither rounded nor interpolated.
INSTANTIATE_TEST_SUITE_P(WireGaugeTable, GaugeRadius,
                         ::testing::Values(GaugeRadiusCase{8, 0.0643007979f},
                                           GaugeRadiusCase{14, 0.0320716016f},
                                           GaugeRadiusCase{20, 0.0159964003f},
                                           GaugeRadiusCase{30, 0.00502349995f},
                                           // No entry: diameter 0.
                                           GaugeRadiusCase{7, 0}, GaugeRadiusCase{31, 0},
                                           GaugeRadiusCase{14.5f, 0}));

}  // namespace
