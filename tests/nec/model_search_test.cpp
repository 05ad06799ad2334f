// The search of a resonant design over the fake engine: the impedance at
// the design frequency, the resonance and its offset, the SWR on the line,
// the rescaling that finds the lengths that resonate (how many runs, which
// sweeps, the lengths scaled by the scale found) and the segmentation all
// its runs share.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "nec/fake_engine.h"
#include "nec/modelling.h"
#include "nec/nec_segmentation.h"
#include "nec/test_models.h"

namespace {

// The SWR of R + jX on a line of z0, worked out here on its own.
double swr_of(double r, double x, double z0) {
    const double reflected = std::abs((std::complex<double>(r, x) - z0) / (std::complex<double>(r, x) + z0));
    return (1 + reflected) / (1 - reflected);
}

// The scale of a deck's wires against the design's.
double scale_of(const FakeDeck& deck, const FakeDeck& design) { return deck.wire_length_m() / design.wire_length_m(); }

TEST(ModelSearch, ImpedanceResonanceOffsetAndSwrAtTheLinesImpedance) {
    struct Case {
        double resonance_mhz;  // of the wire as designed
        double resistance_ohm;
        double z0_ohm;
    };
    for (const Case test : {Case{14.0, 72, 50}, Case{14.5, 65, 75}, Case{13.2, 40, 300}}) {
        SCOPED_TRACE(test.resonance_mhz);
        const ModelSettings settings = test_settings(NecGround::free_space, test.z0_ohm);
        FakeEngine engine(series_rlc(test.resistance_ohm, test.resonance_mhz, kTestDipoleM));
        const ModelOutcome outcome = model_antenna(test_dipole(settings), settings, false, engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        const ModelFigures& figures = *outcome.figures;
        const std::complex<double> at_design =
            series_rlc(test.resistance_ohm, test.resonance_mhz, kTestDipoleM)(engine.decks().front(), kTestMhz);
        EXPECT_DOUBLE_EQ(figures.frequency_mhz, kTestMhz);
        EXPECT_NEAR(figures.resistance_ohm, at_design.real(), 1e-9);
        EXPECT_NEAR(figures.reactance_ohm, at_design.imag(), 1e-9);
        ASSERT_TRUE(figures.resonance_mhz);
        EXPECT_NEAR(*figures.resonance_mhz, test.resonance_mhz, 0.002);
        ASSERT_TRUE(figures.offset_percent);
        EXPECT_NEAR(*figures.offset_percent, (*figures.resonance_mhz - kTestMhz) / kTestMhz * 100, 1e-9);
        EXPECT_DOUBLE_EQ(figures.z0_ohm, test.z0_ohm);
        ASSERT_TRUE(figures.swr);
        EXPECT_NEAR(*figures.swr, swr_of(at_design.real(), at_design.imag(), test.z0_ohm), 1e-9);
        EXPECT_EQ(figures.setting_parts.ground, NecGround::free_space);
        EXPECT_EQ(figures.setting_parts.conductor.wire_text, "#14");
        EXPECT_EQ(figures.setting_parts.conductor.metal, "copper");
        EXPECT_FALSE(figures.gain_dbi);
        EXPECT_FALSE(figures.series_inductance_uh);
        EXPECT_TRUE(figures.sweep.empty()) << "no sweep table asked for";
    }
}

// However the resonance follows the wires' length (the exponent: 1 as a
// plain wire, less where a coil or a hat does part of the work), the
// search settles within 0.1 % in at most five runs, and the cut-to figures
// are the design's scaled by the scale of the last run.
TEST(ModelSearch, RescalingConvergesAndScalesTheCutToLengths) {
    struct Case {
        double resonance_mhz;
        double exponent;  // f0 goes as 1 / length ^ exponent
    };
    for (const Case test : {Case{14.0, 1}, Case{13.5, 1}, Case{15.1, 1}, Case{13.6, 0.5}, Case{14.9, 2}, Case{13.0, 1.4}}) {
        SCOPED_TRACE(std::to_string(test.resonance_mhz) + " MHz, exponent " + std::to_string(test.exponent));
        const ModelSettings settings = test_settings();
        FakeEngine engine([test](const FakeDeck& deck, double mhz) {
            const double f0 = test.resonance_mhz * std::pow(kTestDipoleM / deck.wire_length_m(), test.exponent);
            return std::complex<double>(70, 600 * (mhz / f0 - f0 / mhz));
        });
        const AntennaModel model = test_dipole(settings);
        const ModelOutcome outcome = model_antenna(model, settings, false, engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        const ModelFigures& figures = *outcome.figures;
        const std::vector<FakeDeck> decks = engine.decks();
        EXPECT_EQ(figures.nec2c_runs, static_cast<int>(decks.size()));
        // The runs of the search, without the bandwidth's own.
        const int search_runs = figures.nec2c_runs - figures.bandwidth_runs;
        EXPECT_GE(search_runs, 2) << "the first run is off by more than 0.1 %";
        EXPECT_LE(search_runs, 5);
        // The last run's scale resonates within 0.1 %.
        const double scale = scale_of(decks.back(), decks.front());
        const double resonance = test.resonance_mhz * std::pow(1 / scale, test.exponent);
        EXPECT_LE(std::abs(resonance / kTestMhz - 1), 0.001);
        ASSERT_EQ(figures.resonant_lengths.size(), model.lengths.size());
        for (std::size_t i = 0; i < model.lengths.size(); ++i) {
            EXPECT_EQ(figures.resonant_lengths[i].label, model.lengths[i].label);
            EXPECT_EQ(figures.resonant_lengths[i].unit, model.lengths[i].unit);
            // The deck's coordinates have 7 significant digits.
            EXPECT_NEAR(*figures.resonant_lengths[i].value, *model.lengths[i].value * scale, *model.lengths[i].value * 1e-6);
        }
        // The figures reported are the design's own, not the rescaled wire's.
        ASSERT_TRUE(figures.resonance_mhz);
        EXPECT_NEAR(*figures.resonance_mhz, test.resonance_mhz, 0.01);
    }
}

// A design already within 0.1 % runs once and keeps its lengths; one whose
// resonance does not follow its length gives up after five runs with no
// lengths; one with no resonance in the search sweep is not rescaled.
TEST(ModelSearch, RescalingStopsWhenDoneOrAfterFiveRuns) {
    struct Case {
        std::string name;
        FakeEngine::ImpedanceOf impedance;
        int runs;
        bool lengths;
    };
    const std::vector<Case> cases = {
        {"resonant as designed", series_rlc(70, kTestMhz * 1.0005, kTestDipoleM), 1, true},
        // (a reactance linear in frequency, so every sweep finds 13.9 MHz
        // exactly, and the search keeps shrinking the wires by 13.9 / 14.2)
        {"deaf to its length", [](const FakeDeck&, double mhz) { return std::complex<double>(70, 300 * (mhz - 13.9)); },
         5, false},
        {"no resonance in reach", [](const FakeDeck&, double) { return std::complex<double>(70, -400); }, 1, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const ModelSettings settings = test_settings();
        FakeEngine engine(test.impedance);
        const AntennaModel model = test_dipole(settings);
        const ModelOutcome outcome = model_antenna(model, settings, false, engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        const int bandwidth_runs = outcome.figures->bandwidth_runs;
        EXPECT_EQ(outcome.figures->nec2c_runs - bandwidth_runs, test.runs);
        EXPECT_EQ(static_cast<int>(engine.decks().size()) - bandwidth_runs, test.runs);
        EXPECT_EQ(outcome.figures->resonant_lengths.empty(), !test.lengths);
        if (test.lengths) {
            EXPECT_NEAR(*outcome.figures->resonant_lengths[0].value, kTestDipoleM, 1e-12);
        }
    }
}

// The first run sweeps 25 % either side of the design frequency in 1 %
// steps (51 points); each rescaled run 5 % either side in 0.25 % steps (41
// points); the sweep table, when asked, the settings' span in 21 points.
TEST(ModelSearch, SweepsOfTheSearchTheRescalingAndTheTable) {
    ModelSettings settings = test_settings();
    settings.sweep_percent = 3;
    FakeEngine engine(series_rlc(70, 13.6, kTestDipoleM));
    const ModelOutcome outcome = model_antenna(test_dipole(settings), settings, true, engine);
    ASSERT_TRUE(outcome.figures) << outcome.error;
    ASSERT_GE(engine.batches().size(), 2U);
    ASSERT_EQ(engine.batches()[0].size(), 2U) << "the search and the table in one batch";
    const std::vector<FakeDeck> decks = engine.decks();
    const auto expect_sweep = [](const FakeDeck& deck, double span, int count) {
        EXPECT_EQ(deck.count, count);
        EXPECT_NEAR(deck.start_mhz, kTestMhz * (1 - span), 1e-7);
        EXPECT_NEAR(deck.step_mhz, kTestMhz * span * 2 / (count - 1), 1e-8);
    };
    expect_sweep(decks[0], 0.25, 51);
    expect_sweep(decks[1], 0.03, 21);
    // (no refining runs for this wire's bandwidth)
    ASSERT_EQ(outcome.figures->bandwidth_runs, 0);
    for (std::size_t run = 2; run < decks.size(); ++run) {
        SCOPED_TRACE(run);
        expect_sweep(decks[run], 0.05, 41);
    }
    // The table: each of the 21 frequencies with its impedance and SWR.
    const std::vector<SweepPoint>& table = outcome.figures->sweep;
    ASSERT_EQ(table.size(), 21U);
    const auto impedance = series_rlc(70, 13.6, kTestDipoleM);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double mhz = kTestMhz * 0.97 + kTestMhz * 0.003 * static_cast<double>(i);
        const std::complex<double> z = impedance(decks[1], mhz);
        EXPECT_NEAR(table[i].frequency_mhz, mhz, 1e-9);
        EXPECT_NEAR(table[i].resistance_ohm, z.real(), 1e-9);
        EXPECT_NEAR(table[i].reactance_ohm, z.imag(), 1e-9);
        EXPECT_NEAR(table[i].swr, swr_of(z.real(), z.imag(), 50), 1e-9);
    }
}

// Every run segments each wire by the guideline at 1.25 times the design
// frequency (the highest the search reaches), for the wire's length in
// that run.
TEST(ModelSearch, EveryRunIsSegmentedForAQuarterAboveTheDesignFrequency) {
    ASSERT_NE(nec_guideline_segments(kTestDipoleM, kTestRadiusM, kTestMhz),
              nec_guideline_segments(kTestDipoleM, kTestRadiusM, kTestMhz * 1.25))
        << "the test's wire must tell the two frequencies apart";
    const ModelSettings settings = test_settings();
    FakeEngine engine(series_rlc(70, 13.4, kTestDipoleM));
    const ModelOutcome outcome = model_antenna(test_dipole(settings), settings, true, engine);
    ASSERT_TRUE(outcome.figures) << outcome.error;
    for (const FakeDeck& deck : engine.decks()) {
        ASSERT_EQ(deck.wires.size(), 1U);
        const double length = deck.wires[0].length_m();
        EXPECT_EQ(deck.wires[0].segments, nec_guideline_segments(length, kTestRadiusM, kTestMhz * 1.25)) << length;
        EXPECT_EQ(deck.source_segment, (deck.wires[0].segments + 1) / 2) << "fed in its middle";
    }
    // The deck --nec writes is segmented alike.
    const FakeDeck written = read_fake_deck(design_deck(test_dipole(settings), settings));
    EXPECT_EQ(written.wires[0].segments, nec_guideline_segments(kTestDipoleM, kTestRadiusM, kTestMhz * 1.25));
}

// An impedance-only design (fed with open line) reports its impedance and
// its SWR, and nothing a search would find.
TEST(ModelSearch, ImpedanceOnlyDesignIsNotSearched) {
    const ModelSettings settings = test_settings();
    FakeEngine engine(series_rlc(120, 12.0, kTestDipoleM));
    const ModelOutcome outcome = model_antenna(test_dipole(settings, ModelKind::impedance_only), settings, false, engine);
    ASSERT_TRUE(outcome.figures) << outcome.error;
    const std::complex<double> z = series_rlc(120, 12.0, kTestDipoleM)(engine.decks().front(), kTestMhz);
    EXPECT_NEAR(outcome.figures->resistance_ohm, z.real(), 1e-9);
    EXPECT_NEAR(outcome.figures->reactance_ohm, z.imag(), 1e-9);
    // The SWR on the line, as the sweep gives it, and no bandwidth.
    ASSERT_TRUE(outcome.figures->swr);
    EXPECT_NEAR(*outcome.figures->swr, swr_of(z.real(), z.imag(), 50), 1e-9);
    EXPECT_FALSE(outcome.figures->bandwidth);
    EXPECT_FALSE(outcome.figures->resonance_mhz);
    EXPECT_TRUE(outcome.figures->resonant_lengths.empty());
    // The design frequency alone, beside its check at four times the
    // segments, which agrees (the fake's impedance ignores segments): one
    // batch of two runs.
    EXPECT_EQ(outcome.figures->nec2c_runs, 2);
    EXPECT_EQ(engine.batches().size(), 1U);
    EXPECT_EQ(outcome.figures->segment_density, 1);
}

}  // namespace
