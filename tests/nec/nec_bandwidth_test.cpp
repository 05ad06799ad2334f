// The SWR bandwidth: crossings on curves whose edges are known exactly (a
// straight-sided V, where the interpolation is exact, and a series RLC on
// 50 ohms solved analytically), edges beyond the sweep, the band's edges
// and the sweep's reach.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "model/bands.h"
#include "nec/nec_bandwidth.h"
#include "nec/nec_figures.h"

namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();

// A series RLC of resistance 50 ohms resonant at 14.2 MHz with a loaded Q
// of `q` (on 50 ohms), and its sweep.
struct SeriesRlc {
    double r = 50, f0_mhz = 14.2, q = 10;
    double l_h() const { return q * r / (2 * std::numbers::pi * f0_mhz * 1e6); }
    double c_f() const { return 1 / (std::pow(2 * std::numbers::pi * f0_mhz * 1e6, 2) * l_h()); }
    double reactance(double f_mhz) const {
        const double w = 2 * std::numbers::pi * f_mhz * 1e6;
        return w * l_h() - 1 / (w * c_f());
    }
    double swr(double f_mhz) const { return nec_swr(r, reactance(f_mhz), 50); }
    // The frequency where the reactance is +x (or -x): the positive root of
    // w^2 LC - x w C - 1 = 0.
    double frequency_of_reactance(double x) const {
        const double l = l_h(), c = c_f();
        const double w = (x * c + std::sqrt(x * x * c * c + 4 * l * c)) / (2 * l * c);
        return w / (2 * std::numbers::pi) / 1e6;
    }
    // On 50 ohms with R = 50, the SWR s needs |X| = 2R |G| / sqrt(1 - G^2).
    double edge(double s, int side) const {
        const double g = (s - 1) / (s + 1);
        const double x = 2 * r * g / std::sqrt(1 - g * g);
        return frequency_of_reactance(side * x);
    }
    std::vector<NecSwrPoint> sweep(double from_mhz, double to_mhz, double step_mhz) const {
        std::vector<NecSwrPoint> points;
        for (int i = 0; from_mhz + i * step_mhz <= to_mhz + 1e-9; ++i) {
            const double f = from_mhz + i * step_mhz;
            points.push_back({f, swr(f)});
        }
        return points;
    }
};

TEST(NecBandwidth, FindsTheEdgesOfAStraightSidedCurve) {
    // SWR 1 at 14.2, rising by 1 every 0.1 MHz: 2:1 at 14.1 and 14.3,
    // 1.5:1 at 14.15 and 14.25; the samples fall between the edges.
    std::vector<NecSwrPoint> sweep;
    for (int i = -4; i <= 4; ++i) sweep.push_back({14.2 + i * 0.04, 1 + std::abs(i) * 0.4});
    const auto bandwidth = nec_bandwidth(sweep);
    ASSERT_TRUE(bandwidth);
    EXPECT_DOUBLE_EQ(bandwidth->minimum_mhz, 14.2);
    EXPECT_DOUBLE_EQ(bandwidth->minimum_swr, 1.0);
    struct Expected {
        const NecSwrEdges& edges;
        double level, low, high;
    };
    for (const Expected& expected : {Expected{bandwidth->two_to_one, 2, 14.1, 14.3},
                                     Expected{bandwidth->one_and_a_half, 1.5, 14.15, 14.25}}) {
        SCOPED_TRACE(expected.level);
        EXPECT_EQ(expected.edges.level, expected.level);
        ASSERT_TRUE(expected.edges.low_mhz && expected.edges.high_mhz);
        EXPECT_NEAR(*expected.edges.low_mhz, expected.low, 1e-12);
        EXPECT_NEAR(*expected.edges.high_mhz, expected.high, 1e-12);
        const double width = expected.high - expected.low;
        EXPECT_NEAR(*expected.edges.width_khz, width * 1000, 1e-9);
        EXPECT_NEAR(*expected.edges.width_percent, width / 14.2 * 100, 1e-9);
    }
}

TEST(NecBandwidth, MatchesTheAnalyticEdgesOfASeriesRlc) {
    for (const double q : {5.0, 10.0, 30.0}) {
        const SeriesRlc rlc{.q = q};
        SCOPED_TRACE(q);
        // Fine steps: the interpolation is within a few hertz.
        const auto fine = nec_bandwidth(rlc.sweep(12.0, 16.5, 0.001));
        ASSERT_TRUE(fine);
        EXPECT_NEAR(fine->minimum_mhz, 14.2, 0.0005);
        EXPECT_LT(fine->minimum_swr, 1.001);
        for (const double level : {2.0, 1.5}) {
            const NecSwrEdges& edges = level == 2.0 ? fine->two_to_one : fine->one_and_a_half;
            ASSERT_TRUE(edges.low_mhz && edges.high_mhz) << level;
            EXPECT_NEAR(*edges.low_mhz, rlc.edge(level, -1), 1e-5) << level;
            EXPECT_NEAR(*edges.high_mhz, rlc.edge(level, +1), 1e-5) << level;
            EXPECT_NEAR(*edges.width_khz, (rlc.edge(level, +1) - rlc.edge(level, -1)) * 1000, 0.02) << level;
        }
        // Coarse steps: each edge still lies between the two points that
        // bracket the true edge.
        const std::vector<NecSwrPoint> coarse = rlc.sweep(12.0, 16.5, 0.05);
        const NecSwrEdges edges = nec_swr_edges(coarse, 2);
        ASSERT_TRUE(edges.low_mhz && edges.high_mhz);
        for (const double truth : {rlc.edge(2, -1), rlc.edge(2, +1)}) {
            const double found = truth < 14.2 ? *edges.low_mhz : *edges.high_mhz;
            const double below = 12.0 + std::floor((truth - 12.0) / 0.05) * 0.05;
            EXPECT_GE(found, below - 1e-9) << truth;
            EXPECT_LE(found, below + 0.05 + 1e-9) << truth;
        }
    }
}

TEST(NecBandwidth, LeavesOutEdgesTheSweepDoesNotReach) {
    const SeriesRlc rlc{.q = 10};
    // From the resonance up only: no lower edge, and so no width.
    const NecSwrEdges upper_only = nec_swr_edges(rlc.sweep(14.2, 16.0, 0.01), 2);
    EXPECT_FALSE(upper_only.low_mhz);
    ASSERT_TRUE(upper_only.high_mhz);
    EXPECT_NEAR(*upper_only.high_mhz, rlc.edge(2, +1), 1e-3);
    EXPECT_FALSE(upper_only.width_khz);
    EXPECT_FALSE(upper_only.width_percent);
    // Narrower than the 2:1 band: neither edge.
    const NecSwrEdges inside = nec_swr_edges(rlc.sweep(14.0, 14.4, 0.01), 2);
    EXPECT_FALSE(inside.low_mhz);
    EXPECT_FALSE(inside.high_mhz);
}

TEST(NecBandwidth, HasNoEdgesWhenTheMinimumIsNotBelowTheLevel) {
    const std::vector<NecSwrPoint> sweep{{14.0, 3.0}, {14.1, 2.2}, {14.2, 2.0}, {14.3, 2.4}, {14.4, 3.1}};
    const auto bandwidth = nec_bandwidth(sweep);
    ASSERT_TRUE(bandwidth);
    EXPECT_DOUBLE_EQ(bandwidth->minimum_mhz, 14.2);
    EXPECT_FALSE(bandwidth->two_to_one.low_mhz || bandwidth->two_to_one.high_mhz);
    EXPECT_FALSE(bandwidth->one_and_a_half.low_mhz || bandwidth->one_and_a_half.high_mhz);
    EXPECT_FALSE(nec_bandwidth(std::vector<NecSwrPoint>{}));
}

TEST(NecBandwidth, TakesTheCrossingNearestTheMinimumAndInfiniteSwrAsAWall) {
    // A second dip below 2 further out does not move the edges; an
    // infinite or not-a-number SWR puts the edge on its finite neighbour.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<NecSwrPoint> sweep{{13.8, 1.2}, {13.9, 3.0}, {14.0, kInfinite}, {14.1, 1.4},
                                         {14.2, 1.1}, {14.3, 1.4},  {14.4, nan},       {14.5, 1.3}};
    const NecSwrEdges edges = nec_swr_edges(sweep, 2);
    ASSERT_TRUE(edges.low_mhz && edges.high_mhz);
    EXPECT_DOUBLE_EQ(*edges.low_mhz, 14.1);
    EXPECT_DOUBLE_EQ(*edges.high_mhz, 14.3);
    EXPECT_DOUBLE_EQ(nec_bandwidth(sweep)->minimum_mhz, 14.2);
}

// A beam swept widely has a second, deeper and narrower dip away from its
// design frequency: the bandwidth given is the one the design frequency
// lies in, found downhill from it, and a dip that does not reach the level
// is "nowhere" even with a deeper one elsewhere.
TEST(NecBandwidth, NearTheDesignFrequencyTakesTheDipItLiesIn) {
    const std::vector<NecSwrPoint> sweep{{27.0, 3.0},  {27.5, 2.0},  {28.0, 1.6}, {28.5, 1.8}, {29.0, 2.6},
                                         {29.4, 2.05}, {29.5, 1.55}, {29.6, 1.4}, {29.7, 2.4}, {30.0, 4.0}};
    struct Case {
        double design_mhz;
        double minimum_mhz;
        double low_mhz;
        double high_mhz;
    };
    for (const Case& test : {Case{28.5, 28.0, 27.5, 28.5 + 0.5 * 0.2 / 0.8}, Case{27.2, 28.0, 27.5, 28.625},
                             Case{29.65, 29.6, 29.4 + 0.1 * 0.05 / 0.5, 29.6 + 0.1 * 0.6 / 1.0}}) {
        SCOPED_TRACE(test.design_mhz);
        const auto bandwidth = nec_bandwidth(sweep, test.design_mhz);
        ASSERT_TRUE(bandwidth);
        EXPECT_DOUBLE_EQ(bandwidth->minimum_mhz, test.minimum_mhz);
        ASSERT_TRUE(bandwidth->two_to_one.low_mhz && bandwidth->two_to_one.high_mhz);
        EXPECT_NEAR(*bandwidth->two_to_one.low_mhz, test.low_mhz, 1e-9);
        EXPECT_NEAR(*bandwidth->two_to_one.high_mhz, test.high_mhz, 1e-9);
    }
    // Without a design frequency, the lowest of the sweep.
    EXPECT_DOUBLE_EQ(nec_bandwidth(sweep)->minimum_mhz, 29.6);
    // The 1.5 level: the design's dip never reaches it.
    const NecSwrEdges near_design = nec_swr_edges(sweep, 1.5, 28.5);
    EXPECT_FALSE(near_design.low_mhz || near_design.high_mhz);
}

TEST(NecBandwidth, InterpolatesTheSwrInsideTheSweepOnly) {
    const std::vector<NecSwrPoint> sweep{{14.0, 3.0}, {14.1, 1.0}, {14.3, 2.0}, {14.4, kInfinite}};
    struct Case {
        double f;
        std::optional<double> swr;
    };
    const Case cases[] = {
        {13.99, std::nullopt}, {14.0, 3.0},  {14.05, 2.0},     {14.1, 1.0},
        {14.2, 1.5},           {14.3, 2.0},  {14.35, kInfinite}, {14.41, std::nullopt},
    };
    for (const Case& test : cases) {
        const auto swr = nec_swr_at(sweep, test.f);
        ASSERT_EQ(swr.has_value(), test.swr.has_value()) << test.f;
        if (swr && std::isinf(*test.swr)) {
            EXPECT_EQ(*swr, *test.swr) << test.f;
        } else if (swr) {
            EXPECT_NEAR(*swr, *test.swr, 1e-9) << test.f;
        }
    }
    EXPECT_FALSE(nec_swr_at(std::vector<NecSwrPoint>{}, 14.0));
}

TEST(NecBandwidth, GivesTheSwrAtTheEdgesOfTheDesignFrequencysBand) {
    const SeriesRlc rlc{.q = 10};
    const std::vector<NecSwrPoint> wide = rlc.sweep(13.5, 15.0, 0.01);
    const auto twenty = nec_band_edge_swr(wide, 14.2, bands());
    ASSERT_TRUE(twenty);
    EXPECT_EQ(twenty->band.name, "20m");
    ASSERT_TRUE(twenty->low_edge_swr && twenty->high_edge_swr);
    EXPECT_NEAR(*twenty->low_edge_swr, rlc.swr(14.0), 2e-4);
    EXPECT_NEAR(*twenty->high_edge_swr, rlc.swr(14.35), 2e-4);

    // A sweep that stops inside the band: that edge is absent.
    const auto narrow = nec_band_edge_swr(rlc.sweep(14.1, 15.0, 0.01), 14.2, bands());
    ASSERT_TRUE(narrow);
    EXPECT_FALSE(narrow->low_edge_swr);
    EXPECT_TRUE(narrow->high_edge_swr);

    // A band's own edges count as inside it; between bands there is none.
    EXPECT_EQ(nec_band_edge_swr(wide, 14.0, bands())->band.name, "20m");
    EXPECT_EQ(nec_band_edge_swr(wide, 14.35, bands())->band.name, "20m");
    EXPECT_FALSE(nec_band_edge_swr(wide, 14.5, bands()));
    EXPECT_FALSE(nec_band_edge_swr(wide, 14.2, std::span<const Band>{}));
}

TEST(NecBandwidth, SaysWhichWayTheSweepMustReach) {
    const SeriesRlc rlc{.q = 10};  // 2:1 from about 13.72 to 14.72 MHz
    struct Case {
        double from, to;
        bool low_found, high_found, extend_low, extend_high;
    };
    const Case cases[] = {
        {13.0, 15.5, true, true, false, false},
        {14.0, 15.5, false, true, true, false},
        {13.0, 14.4, true, false, false, true},
        {14.0, 14.4, false, false, true, true},
        // At the +-25 % limit the search stops, edge or none.
        {14.2 * 0.75, 14.4, true, false, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.from << " to " << test.to);
        const NecSweepReach reach = nec_sweep_reach(rlc.sweep(test.from, test.to, 0.01), 14.2);
        EXPECT_EQ(reach.low_edge_found, test.low_found);
        EXPECT_EQ(reach.high_edge_found, test.high_found);
        EXPECT_EQ(reach.extend_low, test.extend_low);
        EXPECT_EQ(reach.extend_high, test.extend_high);
        EXPECT_EQ(reach.done(), !test.extend_low && !test.extend_high);
    }
    // A curve that never reaches 2:1 at all within +-25 %: stop there.
    const double low = 14.2 * 0.75, high = 14.2 * 1.25;
    const std::vector<NecSwrPoint> flat{{low, 1.2}, {14.2, 1.1}, {high, 1.3}};
    const NecSweepReach reach = nec_sweep_reach(flat, 14.2);
    EXPECT_FALSE(reach.low_edge_found || reach.high_edge_found);
    EXPECT_TRUE(reach.done());
    EXPECT_FALSE(nec_sweep_reach(flat, 14.2, 30).done());
}

}  // namespace
