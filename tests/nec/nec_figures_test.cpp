// SWR, the resonance nearest a frequency, and a beam's forward gain and
// front-to-back ratio: small tables of cases, then the stored outputs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "nec/nec_figures.h"
#include "nec/nec_sweep_pairing.h"
#include "nec/nec_test_files.h"
#include "nec/sample_designs.h"

namespace {

// Worked tables check the SWR and the resonance search without any file, so a failure there lies
// in the arithmetic alone. The later tests read stored nec2c outputs through parse_nec_output and
// check the figures taken from them, so they also depend on the parser and on the pairing of its
// blocks with the sweep. Cases with no answer are expected as an infinite SWR or an empty
// optional, not as a special number.
TEST(NecSwr, FollowsTheReflectionOfTheLoad) {
    const double infinite = std::numeric_limits<double>::infinity();
    struct SwrCase {
        // The load is r + jx on a line of impedance z0, all in ohms.
        double r, x, z0, swr;
    };
    // With G = (Z - Z0) / (Z + Z0) the SWR is (1 + |G|) / (1 - |G|): 100 ohms on 50 gives |G| =
    // 1/3 and an SWR of 2. At a resistance of 0 |G| is 1 and the divisor is 0; at -2 ohms |G| is
    // 52 / 48 and the formula would turn negative, so both count as infinite.
    const SwrCase cases[] = {
        {50.0, 0.0, 50.0, 1.0},
        {100.0, 0.0, 50.0, 2.0},
        {25.0, 0.0, 50.0, 2.0},
        {450.0, 0.0, 50.0, 9.0},
        {50.0, 0.0, 450.0, 9.0},          // ladder line
        {50.0, 50.0, 50.0, 2.6180339887498949},   // |G| = 1 / sqrt(5)
        {50.0, -50.0, 50.0, 2.6180339887498949},  // the sign of X does not count
        {0.0, 30.0, 50.0, infinite},
        {-2.0, 0.0, 50.0, infinite},
    };
    for (const SwrCase& test : cases) {
        const double swr = nec_swr(test.r, test.x, test.z0);
        // Infinity is compared directly, since a tolerance in proportion to it would be infinite
        // too.
        if (std::isinf(test.swr)) {
            EXPECT_EQ(swr, test.swr) << test.r << " + j" << test.x << " on " << test.z0;
        } else {
            EXPECT_NEAR(swr, test.swr, 1e-12 * test.swr) << test.r << " + j" << test.x << " on " << test.z0;
        }
    }
}

TEST(NecNearestResonance, InterpolatesTheZeroOfTheReactanceNearestTheFrequency) {
    struct ResonanceCase {
        const char* what;
        std::vector<NecReactancePoint> table;
        double asked_mhz;
        std::optional<NecResonance> resonance;
    };
    // The zero lies on the straight line between two points of opposite sign: from -10 at 7.0 to
    // 20 at 7.3 it is 7.0 + 0.3 * 10 / 30 = 7.1. The offset is a percentage of the frequency asked
    // for, so 14.15 against 14.0 is 1.071. In the nearer of two the crossings are 10.5 and 12.5,
    // and 12.5 is closer to 12. With the bad point left out, the line runs from 14.0 straight to
    // 14.2.
    const ResonanceCase cases[] = {
        {"rising between two points", {{14.0, -30.0}, {14.1, -10.0}, {14.2, 10.0}, {14.3, 30.0}}, 14.0,
         NecResonance{14.15, 1.0714285714285714, true}},
        {"a third of the way", {{7.0, -10.0}, {7.3, 20.0}}, 7.1, NecResonance{7.1, 0.0, true}},
        {"falling through zero (parallel)", {{3.5, 200.0}, {3.6, -200.0}}, 3.6, NecResonance{3.55, -1.3888888888888888, false}},
        {"on a point", {{14.0, -20.0}, {14.2, 0.0}, {14.4, 20.0}}, 14.0, NecResonance{14.2, 1.4285714285714286, true}},
        {"the nearer of two", {{10.0, -10.0}, {11.0, 10.0}, {12.0, 20.0}, {13.0, -20.0}, {14.0, -10.0}}, 12.0,
         NecResonance{12.5, 4.1666666666666667, false}},
        {"out of order", {{14.3, 30.0}, {14.1, -10.0}, {14.2, 10.0}}, 14.0, NecResonance{14.15, 1.0714285714285714, true}},
        {"a point that is not a number left out",
         {{14.0, -30.0}, {14.1, std::numeric_limits<double>::quiet_NaN()}, {14.2, 10.0}}, 14.2,
         NecResonance{14.15, -0.35211267605633803, true}},
        {"one sign throughout", {{14.0, -30.0}, {14.1, -20.0}, {14.2, -10.0}}, 14.1, std::nullopt},
        {"one point", {{14.0, -30.0}}, 14.0, std::nullopt},
        {"no points", {}, 14.0, std::nullopt},
    };
    for (const ResonanceCase& test : cases) {
        const std::optional<NecResonance> found = nec_nearest_resonance(test.table, test.asked_mhz);
        // Both must agree on whether there is a resonance before either is dereferenced below.
        ASSERT_EQ(found.has_value(), test.resonance.has_value()) << test.what;
        if (!found) continue;
        EXPECT_NEAR(found->frequency_mhz, test.resonance->frequency_mhz, 1e-12) << test.what;
        EXPECT_NEAR(found->offset_percent, test.resonance->offset_percent, 1e-10) << test.what;
        EXPECT_EQ(found->rising, test.resonance->rising) << test.what;
    }
}

TEST(NecNearestResonance, FindsTheStoredDipolesResonance) {
    const NecDesign design = sample_dipole();
    const NecOutput output = parse_nec_output(stored_output("dipole_free_space"));
    // The reactance at the source against the sweep's own frequencies (nec2c
    // prints them with five digits only), block by block as the run pairs them.
    const std::vector<double> frequencies = nec_sweep_frequencies(design.sweep);
    // An empty text means that the blocks match the sweep. It has to hold before the loop, which
    // pairs frequency and block by index alone.
    ASSERT_EQ(nec_sweep_mismatch(output, frequencies), "");
    ASSERT_EQ(output.frequencies.size(), 9U);
    std::vector<NecReactancePoint> table;
    for (std::size_t index = 0; index < frequencies.size(); ++index) {
        table.push_back({frequencies[index], output.frequencies[index].sources.at(0).reactance_ohm});
    }
    // X = -0.16295 at 14.4 MHz and 10.116 at 14.5 MHz.
    const std::optional<NecResonance> resonance = nec_nearest_resonance(table, 14.2);
    ASSERT_TRUE(resonance.has_value());
    // The reactance climbs by 0.16295 + 10.116 over 0.1 MHz, so zero is reached about 0.0016 MHz
    // above 14.4, near 14.4016 MHz.
    const double expected = 14.4 + 0.1 * 0.16295 / (0.16295 + 10.116);
    EXPECT_NEAR(resonance->frequency_mhz, expected, 1e-9);
    EXPECT_NEAR(resonance->offset_percent, (expected - 14.2) / 14.2 * 100.0, 1e-9);
    EXPECT_TRUE(resonance->rising);
}

TEST(NecBeamFigures, TakesForwardAndBackAlongTheBoom) {
    const NecOutput output = parse_nec_output(stored_output("yagi"));
    ASSERT_TRUE(output.ok()) << output.error;
    const std::optional<NecBeamFigures> figures = nec_beam_figures(output.frequencies.at(0), 0.0);
    ASSERT_TRUE(figures.has_value());
    EXPECT_DOUBLE_EQ(figures->forward_dbi, 8.22);
    EXPECT_DOUBLE_EQ(figures->back_dbi, -10.41);
    // 8.22 - (-10.41) = 18.63; the subtraction can round, hence a tolerance here.
    EXPECT_NEAR(figures->front_to_back_db, 18.63, 1e-12);

    // The cut was made at elevation 0: at 10 degrees there is nothing.
    EXPECT_FALSE(nec_beam_figures(output.frequencies.at(0), 10.0).has_value());
    // Over ground at 20 degrees; no pattern at all.
    const NecOutput vertical = parse_nec_output(stored_output("vertical"));
    ASSERT_TRUE(nec_beam_figures(vertical.frequencies.at(0), 20.0).has_value());
    // The vertical radiates equally forward and back, so the ratio is exactly 0 dB. That is a real
    // result, unlike the empty one for a missing pattern.
    EXPECT_DOUBLE_EQ(nec_beam_figures(vertical.frequencies.at(0), 20.0)->front_to_back_db, 0.0);
    const NecOutput loop = parse_nec_output(stored_output("quad_loop"));
    // The loop's output does have a frequency block, but without a pattern in it, so the function
    // must return nothing.
    EXPECT_FALSE(nec_beam_figures(loop.frequencies.at(0), 0.0).has_value());
}

}  // namespace
