// The model's match to the line: the load it matches (the trimmed design's
// where the wires were rescaled, else the design's own), both L networks
// whose parts as reported, put back with that load, match it, the SWR
// across the sweep after each, and which of the other matches it offers.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "nec/fake_engine.h"
#include "nec/modelling.h"
#include "nec/nec_figures.h"
#include "nec/nec_number_text.h"
#include "nec/test_models.h"

namespace {

// A part as the answer reports it: its value to 4 significant digits, its
// reactance at the design frequency made again from that value.
NecPart as_reported(const NecPart& part, double design_mhz) {
    constexpr double kPi = 3.14159265358979323846;
    NecPart reported = part;
    reported.value = nec_rounded(part.value, 4);
    const double omega = 2 * kPi * design_mhz;
    if (part.kind == NecPartKind::inductor) reported.reactance_ohm = omega * reported.value;
    if (part.kind == NecPartKind::capacitor) reported.reactance_ohm = -1e6 / (omega * reported.value);
    return reported;
}

TEST(ModelMatch, BothLNetworksAsReportedMatchTheLoadAtTheDesignFrequency) {
    struct Case {
        std::string name;
        double resistance_ohm;
        double resonance_mhz;  // of the wire as designed
        double z0_ohm;
        bool trimmed;
    };
    const std::vector<Case> cases = {
        {"above the line, trimmed", 73, 14.5, 50, true},
        {"below the line, trimmed", 25, 13.8, 50, true},
        {"resonant as designed", 73, kTestMhz * 1.0004, 50, false},
        {"on ladder line", 120, 14.0, 450, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const ModelSettings settings = test_settings(NecGround::free_space, test.z0_ohm);
        const auto impedance = series_rlc(test.resistance_ohm, test.resonance_mhz, kTestDipoleM);
        FakeEngine engine(impedance);
        const ModelOutcome outcome = model_antenna(test_dipole(settings), settings, false, engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        const ModelFigures& figures = *outcome.figures;
        ASSERT_TRUE(figures.match);
        const ModelMatch& match = *figures.match;
        EXPECT_EQ(match.load_trimmed, test.trimmed);
        // The load: the last run's (the trimmed wire's) at the design
        // frequency, nearly resistive there; else the figures' own.
        const std::complex<double> expected = impedance(engine.decks().back(), kTestMhz);
        if (test.trimmed) {
            EXPECT_NEAR(match.load.resistance_ohm, expected.real(), 1e-9);
            EXPECT_NEAR(match.load.reactance_ohm, expected.imag(), 1e-9);
            EXPECT_LT(std::abs(match.load.reactance_ohm), 2);
        } else {
            EXPECT_EQ(match.load.resistance_ohm, figures.resistance_ohm);
            EXPECT_EQ(match.load.reactance_ohm, figures.reactance_ohm);
        }
        ASSERT_EQ(match.l_networks.size(), 2U);
        EXPECT_TRUE(match.l_networks[0].network.low_pass()) << "low-pass first";
        for (const ModelLMatch& l_match : match.l_networks) {
            NecLNetwork reported = l_match.network;
            reported.series = as_reported(reported.series, kTestMhz);
            reported.shunt = as_reported(reported.shunt, kTestMhz);
            EXPECT_EQ(reported.shunt_across_load, test.resistance_ohm > test.z0_ohm);
            EXPECT_LT(nec_swr_after_l_network(reported, match.load, test.z0_ohm, kTestMhz, kTestMhz), 1.05);
            // Across the sweep: matched at the design frequency, worse away.
            ASSERT_FALSE(l_match.swr_after.empty());
            double lowest = 1e9;
            double lowest_mhz = 0;
            for (const NecSwrPoint& point : l_match.swr_after) {
                if (point.swr < lowest) {
                    lowest = point.swr;
                    lowest_mhz = point.frequency_mhz;
                }
            }
            EXPECT_LT(lowest, 1.05);
            EXPECT_NEAR(lowest_mhz, kTestMhz, kTestMhz * 0.003);
            EXPECT_GT(l_match.swr_after.front().swr, 1.5);
        }
    }
}

// Which matches a load calls for: a quarter wave only of another line
// that leaves less mismatch, a balun where one brings the SWR under 1.5.
TEST(ModelMatch, TheQuarterWaveAndTheBalunWhereTheyHelp) {
    struct Case {
        std::string name;
        double resistance_ohm;
        double z0_ohm;
        std::optional<double> quarter_wave_line;
        std::optional<int> balun;
    };
    const std::vector<Case> cases = {
        // sqrt(50 * 112) = 75: a 75-ohm section; 4:1 takes 112 to 28, SWR 1.79
        {"112 ohms on 50", 112, 50, 75, std::nullopt},
        // a dipole's 73 on 50 wants 60: 50 is nearer, and changes nothing
        {"73 ohms on 50", 73, 50, std::nullopt, 1},
        // 200 on 50: a 4:1 balun gives 50
        {"200 ohms on 50", 200, 50, 93, 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const ModelSettings settings = test_settings(NecGround::free_space, test.z0_ohm);
        FakeEngine engine(series_rlc(test.resistance_ohm, kTestMhz * 1.0004, kTestDipoleM));
        const ModelOutcome outcome = model_antenna(test_dipole(settings), settings, false, engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        const ModelMatch& match = *outcome.figures->match;
        ASSERT_EQ(match.quarter_wave.has_value(), test.quarter_wave_line.has_value());
        if (match.quarter_wave) {
            EXPECT_EQ(match.quarter_wave->line_ohm, *test.quarter_wave_line);
            EXPECT_EQ(match.quarter_wave->velocity_factor, settings.velocity_factor);
            EXPECT_NEAR(match.quarter_wave->length_feet, 0.66 * 246 / kTestMhz, 1e-3);
        }
        ASSERT_EQ(match.balun.has_value(), test.balun.has_value());
        if (match.balun) {
            EXPECT_EQ(match.balun->ratio, *test.balun);
        }
    }
}

// The loaded radiator: the coil to wind for its capacitive reactance, and
// the L networks of the resistance the coil leaves, no sweep after them.
TEST(ModelMatch, ALoadedRadiatorGetsItsCoilAndTheNetworksOfItsResistance) {
    const ModelSettings settings = test_settings();
    FakeEngine engine([](const FakeDeck&, double) { return std::complex<double>(110, -600); });
    const ModelOutcome outcome = model_antenna(test_loaded_radiator(settings), settings, false, engine);
    ASSERT_TRUE(outcome.figures) << outcome.error;
    const ModelMatch& match = *outcome.figures->match;
    ASSERT_TRUE(match.series_coil);
    EXPECT_NEAR(match.series_coil->inductance_uh, *outcome.figures->series_inductance_uh, 1e-9);
    EXPECT_GT(match.series_coil->turns, 0);
    ASSERT_EQ(match.l_networks.size(), 2U);
    for (const ModelLMatch& l_match : match.l_networks) {
        EXPECT_LT(nec_swr_after_l_network(l_match.network, {110, 0}, 50, kTestMhz, kTestMhz), 1.001);
        EXPECT_TRUE(l_match.swr_after.empty());
    }
    EXPECT_FALSE(match.quarter_wave);
    EXPECT_FALSE(outcome.figures->bandwidth);
}

}  // namespace
