// The model's SWR bandwidth from the fake engine: a wire whose SWR curve is
// known in closed form (a series R-L-C matched at resonance), so narrow
// that its edges lie within a step of the search sweep and one more batch
// models them, broad enough that the search sweep's points resolve them,
// and so broad that an edge lies beyond the search's 25 %.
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

// A parallel R-L-C of 50 ohms resonant where series_rlc's is: its
// impedance turns round a circle within the band, so the SWR's edges come
// from where its admittance's susceptance Q (f / f0 - f0 / f) reaches what
// a series one's reactance does over R (rlc_edges with R = 1, slope Q).
FakeEngine::ImpedanceOf parallel_rlc(double resonance_mhz, double length_m, double q) {
    return [=](const FakeDeck& deck, double mhz) {
        const double f0 = resonance_mhz * length_m / deck.wire_length_m();
        return 50.0 / std::complex<double>(1, q * (mhz / f0 - f0 / mhz));
    };
}

struct Antenna {
    std::string name;
    bool parallel;          // a parallel R-L-C, else a series one
    double slope;           // the reactance's characteristic (or Q): higher, narrower
    bool refined;           // a batch after the first models its edges again
    bool low_2_beyond;      // its lower 2:1 edge lies beyond the search
};

ModelOutcome modelled(FakeEngine& engine) {
    const ModelSettings settings = test_settings();
    return model_antenna(test_dipole(settings), settings, false, engine);
}

TEST(ModelBandwidth, EdgesFollowTheSwrCurveAndTheSweepReachesForThem) {
    const std::vector<Antenna> antennas = {
        // Its impedance turns round within 0.6 % either side, its 2:1
        // edges between two of the search's points: modelled again.
        {"narrow", true, 60, true, false},
        // A series resonance's reactance runs nearly straight: its 2:1
        // edges 1.4 % either side, found between the search's points.
        {"moderate", false, 1800, false, false},
        // About 12 % either side.
        {"broad", false, 200, false, false},
        // Its 2:1 edges some 40 % out: beyond 25 % low; the high one,
        // where f / f0 grows faster than f0 / f falls, too.
        {"very broad", false, 40, false, true},
    };
    for (const Antenna& antenna : antennas) {
        SCOPED_TRACE(antenna.name);
        // Resonant within 0.05 % as designed: no rescaling, so every batch
        // after the first is the bandwidth's.
        const FakeEngine::ImpedanceOf impedance =
            antenna.parallel ? parallel_rlc(kTestMhz * 1.0002, kTestDipoleM, antenna.slope)
                             : series_rlc(50, kTestMhz * 1.0002, kTestDipoleM, antenna.slope);
        FakeEngine engine(impedance);
        const ModelOutcome outcome = modelled(engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        const ModelFigures& figures = *outcome.figures;
        ASSERT_TRUE(figures.bandwidth);
        const ModelBandwidth& bandwidth = *figures.bandwidth;
        EXPECT_EQ(engine.batches().size(), antenna.refined ? 2U : 1U);
        EXPECT_EQ(figures.bandwidth_runs > 0, antenna.refined);
        for (const double level : {2.0, 1.5}) {
            SCOPED_TRACE(level);
            const NecSwrEdges& found = level == 2 ? bandwidth.edges.two_to_one : bandwidth.edges.one_and_a_half;
            const Edges exact = rlc_edges(antenna.parallel ? 1 : 50, kTestMhz * 1.0002, antenna.slope, level);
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
        const auto exact_swr = [&impedance, &design](double mhz) {
            const std::complex<double> z = impedance(design, mhz);
            const double gamma = std::abs((z - 50.0) / (z + 50.0));
            return (1 + gamma) / (1 - gamma);
        };
        ASSERT_TRUE(bandwidth.band->low_edge_swr);
        ASSERT_TRUE(bandwidth.band->high_edge_swr);
        EXPECT_NEAR(*bandwidth.band->low_edge_swr, exact_swr(bandwidth.band->band.low_mhz), 0.01);
        EXPECT_NEAR(*bandwidth.band->high_edge_swr, exact_swr(bandwidth.band->band.high_mhz), 0.01);
    }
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

// The refined points take the place of the coarse ones they span.
TEST(ModelBandwidth, RefinedPointsReplaceThoseTheySpan) {
    const std::vector<Impedance> coarse = {{10, 1, 0}, {11, 2, 0}, {12, 3, 0}, {13, 4, 0}};
    const std::vector<Impedance> refined = {{11, 20, 0}, {11.5, 25, 0}, {12, 30, 0}};  // ends met twice
    const std::vector<Impedance> joined = refined_points(coarse, refined);
    ASSERT_EQ(joined.size(), 5U);
    const double expected[][2] = {{10, 1}, {11, 20}, {11.5, 25}, {12, 30}, {13, 4}};
    for (std::size_t i = 0; i < joined.size(); ++i) {
        EXPECT_EQ(joined[i].frequency_mhz, expected[i][0]) << i;
        EXPECT_EQ(joined[i].resistance_ohm, expected[i][1]) << i;
    }
}

}  // namespace

// Between the modelled points, a figure that follows a parabola is
// followed exactly by the curves, and a straight line by both.
TEST(ModelBandwidth, TheCurvesBetweenThePointsFollowAParabola) {
    std::vector<Impedance> points;
    for (int i = 0; i <= 4; ++i) {
        const double f = 10 + i;
        points.push_back({f, 50 + 3 * (f - 12) * (f - 12), 10 * (f - 12)});
    }
    const std::vector<Impedance> curved = interpolated_points(points, 10, true);
    const std::vector<Impedance> straight = interpolated_points(points, 10, false);
    ASSERT_EQ(curved.size(), 4U * 200 + 1) << "0.05 % of the 10 MHz design frequency apart";
    for (std::size_t i = 0; i < curved.size(); i += 7) {
        const double f = curved[i].frequency_mhz;
        EXPECT_NEAR(curved[i].resistance_ohm, 50 + 3 * (f - 12) * (f - 12), 1e-9) << f;
        EXPECT_NEAR(curved[i].reactance_ohm, 10 * (f - 12), 1e-9) << f;
        EXPECT_NEAR(straight[i].reactance_ohm, 10 * (f - 12), 1e-9) << f;
    }
    EXPECT_GT(straight[100].resistance_ohm, curved[100].resistance_ohm + 0.5) << "a chord lies above the parabola";
}

// A picture of the bandwidth shows the design frequency and its 2:1 band
// with a quarter of its width beyond either edge, 5 % either side at least,
// not the whole search a quarter either side.
TEST(ModelBandwidth, APictureShowsThePartAroundTheDesignAndItsBand) {
    ModelBandwidth bandwidth{};
    for (int step = -250; step <= 250; ++step) bandwidth.sweep.push_back({10.0 * (1 + step / 1000.0), 1.5});
    struct Case {
        std::optional<double> low_edge, high_edge;
        double first_mhz, last_mhz;
    };
    for (const Case& test : {Case{std::nullopt, std::nullopt, 9.5, 10.5}, Case{9.9, 10.1, 9.5, 10.5},
                             Case{9.0, 11.0, 8.5, 11.5}, Case{8.5, 10.1, 8.1, 10.5}}) {
        bandwidth.edges.two_to_one = {2, test.low_edge, test.high_edge, std::nullopt, std::nullopt};
        const std::vector<NecSwrPoint> shown = bandwidth_picture_points(bandwidth, 10.0);
        ASSERT_FALSE(shown.empty());
        EXPECT_NEAR(shown.front().frequency_mhz, test.first_mhz, 0.0101);
        EXPECT_NEAR(shown.back().frequency_mhz, test.last_mhz, 0.0101);
    }
}
