// The figures the model works out beyond the impedance: a beam's gain,
// front-to-back ratio and take-off angle from its pattern, and the series
// coil (or capacitor) that cancels a bare radiator's reactance.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "nec/fake_engine.h"
#include "nec/modelling.h"
#include "nec/test_models.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A beam's lobe: greatest forward at 23 degrees of elevation, 10 dBi there,
// the back 15 dB down at every elevation.
double lobe_dbi(const FakeDeck&, double, double elevation_deg, double azimuth_deg) {
    const double forward = 10 - std::pow((elevation_deg - 23) / 10, 2);
    return std::abs(azimuth_deg) < 1e-9 ? forward : forward - 15;
}

TEST(ModelFigures, BeamOverAGroundTakesOffAtItsGreatestForwardGain) {
    for (const NecGround ground : {NecGround::perfect, NecGround::poor, NecGround::average, NecGround::good}) {
        SCOPED_TRACE(ground_text(ground));
        const ModelSettings settings = test_settings(ground);
        FakeEngine engine(series_rlc(30, 14.0, kTestDipoleM + 9.6));
        engine.gain = lobe_dbi;
        const ModelOutcome outcome = model_antenna(test_beam(settings), settings, false, engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        ASSERT_TRUE(outcome.figures->take_off_deg);
        EXPECT_NEAR(*outcome.figures->take_off_deg, 23, 1e-9);
        ASSERT_TRUE(outcome.figures->gain_dbi);
        EXPECT_NEAR(*outcome.figures->gain_dbi, 10, 1e-9);
        ASSERT_TRUE(outcome.figures->front_to_back_db);
        EXPECT_NEAR(*outcome.figures->front_to_back_db, 15, 1e-9);
        // The pattern is one run at the design frequency in each batch (the
        // first's as designed, each rescaling's at its scale), every
        // elevation from 1 to 89 degrees forward and back; none in the
        // batch that refines the bandwidth's edges, the second, where there
        // is one.
        const bool refined = outcome.figures->bandwidth_runs > 0;
        for (std::size_t index = 0; index < engine.batches().size(); ++index) {
            if (refined && index == 1) continue;
            const std::vector<std::string>& batch = engine.batches()[index];
            int patterns = 0;
            for (const std::string& text : batch) {
                const FakeDeck deck = read_fake_deck(text);
                if (!deck.pattern) continue;
                ++patterns;
                EXPECT_EQ(deck.count, 1);
                EXPECT_NEAR(deck.start_mhz, kTestMhz, 1e-12);
                EXPECT_EQ(deck.pattern->number(1), 89) << "elevations";
                EXPECT_EQ(deck.pattern->number(2), 2) << "azimuths";
            }
            EXPECT_EQ(patterns, 1);
        }
    }
}

TEST(ModelFigures, BeamInFreeSpaceHasItsGainOnTheHorizonAndNoTakeOff) {
    const ModelSettings settings = test_settings();
    FakeEngine engine(series_rlc(30, 14.0, kTestDipoleM + 9.6));
    engine.gain = lobe_dbi;
    const ModelOutcome outcome = model_antenna(test_beam(settings), settings, false, engine);
    ASSERT_TRUE(outcome.figures) << outcome.error;
    EXPECT_FALSE(outcome.figures->take_off_deg);
    ASSERT_TRUE(outcome.figures->gain_dbi);
    EXPECT_NEAR(*outcome.figures->gain_dbi, lobe_dbi({}, 0, 0, 0), 1e-9);
    ASSERT_TRUE(outcome.figures->front_to_back_db);
    EXPECT_NEAR(*outcome.figures->front_to_back_db, 15, 1e-9);
    // A beam is searched for resonance as a dipole is.
    EXPECT_FALSE(outcome.figures->resonant_lengths.empty());
}

// The coil that cancels a capacitive radiator is L = -X / (2 pi f); an
// inductive one is cancelled by C = 1 / (2 pi f X). The SWR is the
// cancelled feed's (R alone) on the line. No rescaling: one run.
TEST(ModelFigures, LoadedRadiatorGetsTheCoilOrCapacitorThatCancelsItsReactance) {
    struct Case {
        double resistance_ohm;
        double reactance_ohm;
        double z0_ohm;
    };
    for (const Case test : {Case{45, -310, 50}, Case{80, -42.5, 75}, Case{60, 120, 50}, Case{50, 0, 50}}) {
        SCOPED_TRACE(test.reactance_ohm);
        const ModelSettings settings = test_settings(NecGround::average, test.z0_ohm);
        FakeEngine engine([test](const FakeDeck&, double mhz) {
            // The reactance given at the design frequency, rising through it.
            return std::complex<double>(test.resistance_ohm, test.reactance_ohm + 100 * (mhz - kTestMhz));
        });
        const ModelOutcome outcome = model_antenna(test_loaded_radiator(settings), settings, false, engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        const ModelFigures& figures = *outcome.figures;
        const double omega = 2 * kPi * kTestMhz * 1e6;
        EXPECT_NEAR(figures.reactance_ohm, test.reactance_ohm, 1e-9);
        if (test.reactance_ohm < 0) {
            ASSERT_TRUE(figures.series_inductance_uh);
            EXPECT_NEAR(*figures.series_inductance_uh, -test.reactance_ohm / omega * 1e6, 1e-9);
            EXPECT_FALSE(figures.series_capacitance_pf);
        } else if (test.reactance_ohm > 0) {
            ASSERT_TRUE(figures.series_capacitance_pf);
            EXPECT_NEAR(*figures.series_capacitance_pf, 1 / (omega * test.reactance_ohm) * 1e12, 1e-6);
            EXPECT_FALSE(figures.series_inductance_uh);
        } else {
            EXPECT_FALSE(figures.series_inductance_uh);
            EXPECT_FALSE(figures.series_capacitance_pf);
        }
        ASSERT_TRUE(figures.swr);
        const double reflected = std::abs((test.resistance_ohm - test.z0_ohm) / (test.resistance_ohm + test.z0_ohm));
        EXPECT_NEAR(*figures.swr, (1 + reflected) / (1 - reflected), 1e-9);
        EXPECT_FALSE(figures.resonance_mhz);
        EXPECT_TRUE(figures.resonant_lengths.empty());
        EXPECT_EQ(figures.nec2c_runs, static_cast<int>(engine.decks().size()));
        EXPECT_EQ(engine.batches().size(), 1U);
    }
}

// The worked figure: a five-eighths wave on 14.2 MHz at -310 ohms wants
// 3.4745 uH (a coil a tenth of that would leave most of the reactance).
TEST(ModelFigures, FiveEighthsCoilInMicrohenries) {
    const ModelSettings settings = test_settings();
    FakeEngine engine([](const FakeDeck&, double mhz) { return std::complex<double>(45, -310 + (mhz - kTestMhz)); });
    const ModelOutcome outcome = model_antenna(test_loaded_radiator(settings), settings, false, engine);
    ASSERT_TRUE(outcome.figures && outcome.figures->series_inductance_uh) << outcome.error;
    EXPECT_NEAR(*outcome.figures->series_inductance_uh, 3.4745, 0.0001);
}

}  // namespace
