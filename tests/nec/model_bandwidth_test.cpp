// The model's SWR bandwidth from the fake engine: a wire whose SWR curve is
// known in closed form (a series R-L-C matched at resonance), narrow
// enough that the fine sweep of the first batch holds its edges, broad
// enough that one more batch refines them from the search sweep, and so
// broad that an edge lies beyond the search's 25 %.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <optional>
#include <string>

#include "nec/fake_engine.h"
#include "nec/model_bandwidth.h"
#include "nec/modelling.h"
#include "nec/test_models.h"

namespace {

// A series R-L-C of R = Z0 reaches an SWR s where |X| = R (s - 1) / sqrt(s)
// (from |Gamma| = (s - 1) / (s + 1) with Z = R + jX on a line of R), and
// X = slope (f / f0 - f0 / f): the two frequencies where it does.
struct Edges {
    double low_mhz;
    double high_mhz;
};

Edges rlc_edges(double resistance_ohm, double resonance_mhz, double slope, double swr) {
    const double x = resistance_ohm * (swr - 1) / std::sqrt(swr);
    // f / f0 - f0 / f = +-x / slope: u^2 -+ (x / slope) u - 1 = 0, u = f / f0.
    const double a = x / slope;
    const double high = (a + std::sqrt(a * a + 4)) / 2;
    const double low = (-a + std::sqrt(a * a + 4)) / 2;
    return {resonance_mhz * low, resonance_mhz * high};
}

struct Antenna {
    std::string name;
    double slope;           // the reactance's characteristic: higher, narrower
    bool refined;           // a batch after the first refines its edges
    bool low_2_beyond;      // its lower 2:1 edge lies beyond the search
};

ModelOutcome modelled(FakeEngine& engine) {
    const ModelSettings settings = test_settings();
    return model_antenna(test_dipole(settings), settings, false, engine);
}

TEST(ModelBandwidth, EdgesFollowTheSwrCurveAndTheSweepReachesForThem) {
    const std::vector<Antenna> antennas = {
        // Its 2:1 edges about 1.4 % either side: within the fine sweep.
        {"narrow", 1800, false, false},
        // About 12 % either side: between the search's 1 % points.
        {"broad", 200, true, false},
        // Its 2:1 edges some 40 % out: beyond 25 % low; the high one,
        // where f / f0 grows faster than f0 / f falls, too.
        {"very broad", 40, true, true},
    };
    for (const Antenna& antenna : antennas) {
        SCOPED_TRACE(antenna.name);
        // Resonant within 0.05 % as designed: no rescaling, so every batch
        // after the first is the bandwidth's.
        FakeEngine engine(series_rlc(50, kTestMhz * 1.0002, kTestDipoleM, antenna.slope));
        const ModelOutcome outcome = modelled(engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        const ModelFigures& figures = *outcome.figures;
        ASSERT_TRUE(figures.bandwidth);
        const ModelBandwidth& bandwidth = *figures.bandwidth;
        EXPECT_EQ(engine.batches().size(), antenna.refined ? 2U : 1U);
        EXPECT_EQ(figures.bandwidth_runs > 1, antenna.refined);
        for (const double level : {2.0, 1.5}) {
            SCOPED_TRACE(level);
            const NecSwrEdges& found = level == 2 ? bandwidth.edges.two_to_one : bandwidth.edges.one_and_a_half;
            const Edges exact = rlc_edges(50, kTestMhz * 1.0002, antenna.slope, level);
            const bool low_beyond = exact.low_mhz < kTestMhz * 0.75;
            const bool high_beyond = exact.high_mhz > kTestMhz * 1.25;
            if (level == 2) {
                EXPECT_EQ(low_beyond, antenna.low_2_beyond);
            }
            // Within 0.02 % of the curve's own, or left out beyond the search.
            ASSERT_EQ(found.low_mhz.has_value(), !low_beyond);
            ASSERT_EQ(found.high_mhz.has_value(), !high_beyond);
            if (found.low_mhz) {
                EXPECT_NEAR(*found.low_mhz, exact.low_mhz, exact.low_mhz * 2e-4);
            }
            if (found.high_mhz) {
                EXPECT_NEAR(*found.high_mhz, exact.high_mhz, exact.high_mhz * 2e-4);
            }
        }
        // The sweep reaches the search's 25 % either side, in order.
        ASSERT_FALSE(bandwidth.sweep.empty());
        EXPECT_NEAR(bandwidth.sweep.front().frequency_mhz, kTestMhz * 0.75, 1e-6);
        EXPECT_NEAR(bandwidth.sweep.back().frequency_mhz, kTestMhz * 1.25, 1e-6);
        for (std::size_t i = 1; i < bandwidth.sweep.size(); ++i) {
            EXPECT_LT(bandwidth.sweep[i - 1].frequency_mhz, bandwidth.sweep[i].frequency_mhz) << i;
        }
        // In the 20 m band, its edges' SWR as the curve gives it there.
        ASSERT_TRUE(bandwidth.band);
        EXPECT_EQ(bandwidth.band->band.name, "20m");
        const FakeDeck design = engine.decks().front();
        const auto exact_swr = [&antenna, &design](double mhz) {
            const std::complex<double> z = series_rlc(50, kTestMhz * 1.0002, kTestDipoleM, antenna.slope)(design, mhz);
            const double gamma = std::abs((z - 50.0) / (z + 50.0));
            return (1 + gamma) / (1 - gamma);
        };
        ASSERT_TRUE(bandwidth.band->low_edge_swr);
        ASSERT_TRUE(bandwidth.band->high_edge_swr);
        EXPECT_NEAR(*bandwidth.band->low_edge_swr, exact_swr(bandwidth.band->band.low_mhz), 0.01);
        EXPECT_NEAR(*bandwidth.band->high_edge_swr, exact_swr(bandwidth.band->band.high_mhz), 0.01);
    }
}

// A band wider than the fine sweep about the design frequency (80 m at
// 3.6 MHz reaches 11 % up) has its edges modelled in the first batch, as
// a sweep of its two edges.
TEST(ModelBandwidth, ABandBeyondTheFineSweepHasItsEdgesModelled) {
    ModelSettings settings = test_settings();
    AntennaModel model = test_dipole(settings);
    model.design_mhz = 3.6F;
    FakeEngine engine([](const FakeDeck&, double mhz) { return std::complex<double>(50, 300 * (mhz / 3.6 - 3.6 / mhz)); });
    Batch batch(model, settings, engine);
    const BandwidthPlaces places = add_bandwidth_sweeps(batch, 3.6, 1, NecGround::free_space);
    ASSERT_TRUE(places.band_edges);
    EXPECT_EQ(places.decks, 2);
    std::string error;
    int runs = 0;
    ASSERT_TRUE(batch.run(engine, error, runs)) << error;
    const SweepRun& edges = batch.sweep(*places.band_edges);
    ASSERT_EQ(edges.points.size(), 2U);
    EXPECT_NEAR(edges.points[0].frequency_mhz, 3.5, 1e-6);
    EXPECT_NEAR(edges.points[1].frequency_mhz, 4.0, 1e-6);
    // Within the fine sweep (20 m at 14.2 MHz): none.
    const AntennaModel twenty_metres = test_dipole(settings);
    Batch near(twenty_metres, settings, engine);
    EXPECT_FALSE(add_bandwidth_sweeps(near, 14.2, 1, NecGround::free_space).band_edges);
}

// Designs modelled at the design frequency alone give no bandwidth.
TEST(ModelBandwidth, ImpedanceOnlyDesignsHaveNone) {
    const ModelSettings settings = test_settings();
    FakeEngine engine(series_rlc(50, kTestMhz, kTestDipoleM));
    const ModelOutcome outcome = model_antenna(test_dipole(settings, ModelKind::impedance_only), settings, false, engine);
    ASSERT_TRUE(outcome.figures) << outcome.error;
    EXPECT_FALSE(outcome.figures->bandwidth);
    EXPECT_EQ(outcome.figures->bandwidth_runs, 0);
}

// The refined points take the place of the coarse ones they span; points
// met twice (a search point on a band edge) are kept once.
TEST(ModelBandwidth, RefinedPointsReplaceThoseTheySpan) {
    const std::vector<Impedance> coarse = {{10, 1, 0}, {11, 2, 0}, {12, 3, 0}, {13, 4, 0}};
    const std::vector<Impedance> refined = {{11, 20, 0}, {11.5, 25, 0}, {12, 30, 0}};
    const std::vector<Impedance> joined = refined_points(coarse, refined);
    ASSERT_EQ(joined.size(), 5U);
    const double expected[][2] = {{10, 1}, {11, 20}, {11.5, 25}, {12, 30}, {13, 4}};
    for (std::size_t i = 0; i < joined.size(); ++i) {
        EXPECT_EQ(joined[i].frequency_mhz, expected[i][0]) << i;
        EXPECT_EQ(joined[i].resistance_ohm, expected[i][1]) << i;
    }
    const std::vector<Impedance> fine = {{11, 5, 0}, {12, 6, 0}};
    const std::vector<Impedance> band = {{10, 7, 0}};
    const std::vector<Impedance> all = joined_points(fine, band, coarse);
    ASSERT_EQ(all.size(), 4U);
    EXPECT_EQ(all[0].resistance_ohm, 7) << "the band's edge before the search's point";
    EXPECT_EQ(all[1].resistance_ohm, 5) << "the fine sweep's own";
    EXPECT_EQ(all[3].resistance_ohm, 4);
}

}  // namespace
