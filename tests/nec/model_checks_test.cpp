// What the search adds to its figures beyond the first runs: the check of
// the segmentation at four times the segments and its note, the warnings
// of a design that does not work as designed, the gain and take-off angle
// of any design over a ground, and the figures of a beam trimmed by its
// driven element alone.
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

// The segments of a deck's first wire.
int first_segments(const FakeDeck& deck) { return deck.wires.empty() ? 0 : deck.wires.front().segments; }

// An impedance that converges as the segments grow: `size` ohms of
// resistance past `base`, falling as 1 / segments (as a feed's does), over
// a reactance that keeps the dipole's resonance.
FakeEngine::ImpedanceOf converging(double base_ohm, double size_ohm) {
    const auto dipole = series_rlc(0, 13.8, kTestDipoleM);
    return [=](const FakeDeck& deck, double mhz) {
        const double resistance = base_ohm + size_ohm / first_segments(deck);
        return std::complex<double>(resistance, dipole(deck, mhz).imag());
    };
}

bool has_note(const ModelFigures& figures, const std::string& part) {
    for (const std::string& note : figures.notes) {
        if (note.find(part) != std::string::npos) return true;
    }
    return false;
}

// An impedance-only design is checked at four times the segments in its
// first batch; where the two disagree by more than 2 % of |Z| it is
// modelled again at the finer segmentation, and the note comes only when
// the finest still disagrees.
TEST(ModelChecks, ImpedanceIsModelledAtSegmentsFineEnoughToAgreeWithinTwoPercent) {
    const int guideline = *nec_guideline_segments(kTestDipoleM, kTestRadiusM, kTestMhz * 1.25);
    struct Case {
        const char* what;
        double size_ohm;  // of the resistance's 1 / segments part
        int density;      // the segmentation the figures come from
        bool note;
    };
    // At 1 x the guideline's count (about 21 segments) a part of size S is
    // S / 21 ohms, and so on: against a base of 3000 ohms, 2 % is 60.
    for (const Case& test : {Case{"converged", 100, 1, false}, Case{"needs four times", 3000, 4, false},
                             Case{"needs sixteen times", 12000, 16, false},
                             Case{"never converges", 400000, 16, true}}) {
        SCOPED_TRACE(test.what);
        const ModelSettings settings = test_settings();
        FakeEngine engine(converging(3000, test.size_ohm));
        const ModelOutcome outcome =
            model_antenna(test_dipole(settings, ModelKind::impedance_only), settings, false, engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        const ModelFigures& figures = *outcome.figures;
        EXPECT_EQ(figures.segment_density, test.density);
        // The impedance reported is the one at that segmentation.
        const int segments = nec_guideline_segments(kTestDipoleM, kTestRadiusM, kTestMhz * 1.25 * test.density).value();
        EXPECT_NEAR(figures.resistance_ohm, 3000 + test.size_ohm / segments, 0.01);
        EXPECT_EQ(has_note(figures, "the impedance at the feed still changes by"), test.note);
        if (test.note) {
            // How far: the finest against four times as many segments.
            const int finest = nec_guideline_segments(kTestDipoleM, kTestRadiusM, kTestMhz * 1.25 * 64).value();
            const double coarse = 3000 + test.size_ohm / segments;
            const double fine = 3000 + test.size_ohm / finest;
            char percent[16];
            std::snprintf(percent, sizeof percent, "%.1f %%", std::abs(coarse - fine) / std::hypot(fine, 0.0) * 100);
            EXPECT_TRUE(has_note(figures, percent)) << percent << "\n" << figures.notes.front();
        }
        // Every check went beside the batch it checks: one batch each.
        int densities = 0;
        for (int at = 1; at <= test.density; at *= 4) ++densities;
        EXPECT_EQ(engine.batches().size(), static_cast<std::size_t>(densities));
        EXPECT_GT(guideline, 0);
    }
}

// A plain dipole with a low impedance is not checked: its runs are the
// search's alone. A high impedance found in the first batch is checked in
// a run of its own.
TEST(ModelChecks, ResonantDesignIsCheckedOnlyWhereItsImpedanceIsHigh) {
    const ModelSettings settings = test_settings();
    FakeEngine low(converging(60, 100));
    const ModelOutcome plain = model_antenna(test_dipole(settings), settings, false, low);
    ASSERT_TRUE(plain.figures) << plain.error;
    EXPECT_EQ(plain.figures->convergence_runs, 0);
    EXPECT_EQ(plain.figures->segment_density, 1);
    for (const FakeDeck& deck : low.decks()) {
        EXPECT_EQ(first_segments(deck), first_segments(low.decks().front()));
    }

    FakeEngine high(converging(2000, 100));
    const ModelOutcome checked = model_antenna(test_dipole(settings), settings, false, high);
    ASSERT_TRUE(checked.figures) << checked.error;
    EXPECT_EQ(checked.figures->convergence_runs, 1);
    EXPECT_EQ(checked.figures->segment_density, 1);
    ASSERT_GE(high.batches().size(), 2U);
    ASSERT_EQ(high.batches()[1].size(), 1U);
    EXPECT_GT(first_segments(read_fake_deck(high.batches()[1][0])), 3 * first_segments(high.decks().front()));
}

// The warnings: the design's own first, then a beam with a negative gain or
// front-to-back, an SWR above 10; none for a design that works.
TEST(ModelChecks, NotesSayWhereTheDesignDoesNotWorkAsDesigned) {
    const ModelSettings settings = test_settings();
    {
        FakeEngine engine(series_rlc(30, 14.0, kTestDipoleM + 9.6));
        engine.gain = [](const FakeDeck&, double, double, double azimuth) { return azimuth < 1 ? -8.6 : 4.2; };
        AntennaModel beam = test_beam(settings);
        beam.length_notes = {ModelNote{{"the design's own warning"}, {}}};
        const ModelOutcome outcome = model_antenna(beam, settings, false, engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        const std::vector<std::string>& notes = outcome.figures->notes;
        ASSERT_GE(notes.size(), 3U);
        EXPECT_EQ(notes[0], "the design's own warning");
        EXPECT_TRUE(has_note(*outcome.figures, "forward gain is -8.60 dBi"));
        EXPECT_TRUE(has_note(*outcome.figures, "front to back is -12.80 dB"));
        EXPECT_FALSE(has_note(*outcome.figures, "SWR"));
    }
    {
        // 2000 ohms on 50: an SWR of 40.
        FakeEngine engine(series_rlc(2000, 13.8, kTestDipoleM));
        const ModelOutcome outcome = model_antenna(test_dipole(settings), settings, false, engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        EXPECT_TRUE(has_note(*outcome.figures, "the SWR at the design frequency is 4")) << outcome.figures->notes.size();
    }
    {
        FakeEngine engine(series_rlc(70, 13.8, kTestDipoleM));
        const ModelOutcome outcome = model_antenna(test_dipole(settings), settings, false, engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        EXPECT_TRUE(outcome.figures->notes.empty()) << outcome.figures->notes.front();
    }
}

// Over a ground a design without a forward of its own gets its greatest
// gain, the elevation (take-off angle) and azimuth it points to, from one
// pattern run all round; in free space it gets none.
TEST(ModelChecks, AnyDesignOverAGroundHasItsGainAndTakeOff) {
    const auto lobe = [](const FakeDeck&, double, double elevation, double azimuth) {
        const double off = std::remainder(azimuth - 90, 360);
        return 7.5 - std::pow((elevation - 27) / 10, 2) - std::pow(off / 40, 2);
    };
    for (const NecGround ground : {NecGround::free_space, NecGround::perfect, NecGround::average}) {
        SCOPED_TRACE(ground_text(ground));
        const ModelSettings settings = test_settings(ground);
        FakeEngine engine(series_rlc(70, 13.8, kTestDipoleM));
        engine.gain = lobe;
        const ModelOutcome outcome = model_antenna(test_dipole(settings), settings, false, engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        int patterns = 0;
        for (const FakeDeck& deck : engine.decks()) patterns += deck.pattern ? 1 : 0;
        if (ground == NecGround::free_space) {
            EXPECT_FALSE(outcome.figures->gain_dbi);
            EXPECT_FALSE(outcome.figures->take_off_deg);
            EXPECT_EQ(patterns, 0);
            continue;
        }
        EXPECT_EQ(patterns, 1);
        ASSERT_TRUE(outcome.figures->gain_dbi);
        EXPECT_NEAR(*outcome.figures->gain_dbi, 7.5, 1e-9);
        ASSERT_TRUE(outcome.figures->take_off_deg);
        EXPECT_NEAR(*outcome.figures->take_off_deg, 27, 1e-9);
        ASSERT_TRUE(outcome.figures->azimuth_deg);
        EXPECT_NEAR(*outcome.figures->azimuth_deg, 90, 1e-9);
        EXPECT_FALSE(outcome.figures->front_to_back_db);
    }
}

// A beam whose rescaling trims its driven element alone: the search runs
// the pattern at each scale, and the trimmed beam's figures are those at
// the scale that resonates, not the design's.
TEST(ModelChecks, TrimmedBeamHasThePatternOfItsTrimmedDrivenElement) {
    // The forward gain grows 1 dB a metre of driven element past the
    // design's; the back stays at -5 dBi.
    const auto gain = [](const FakeDeck& deck, double, double elevation, double azimuth) {
        const double driven = deck.wires.front().length_m();
        const double forward = 8 + (driven - kTestDipoleM) - std::pow((elevation - 20) / 10, 2);
        return azimuth < 1 ? forward : -5.0;
    };
    for (const NecGround ground : {NecGround::free_space, NecGround::average}) {
        SCOPED_TRACE(ground_text(ground));
        const ModelSettings settings = test_settings(ground);
        FakeEngine engine(series_rlc(30, 14.0, kTestDipoleM + 9.6));
        engine.gain = gain;
        const ModelOutcome outcome = model_antenna(test_trimmed_beam(settings), settings, false, engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        const ModelFigures& figures = *outcome.figures;
        ASSERT_EQ(figures.resonant_lengths.size(), 1U);
        const double driven = *figures.resonant_lengths[0].value;
        EXPECT_LT(driven, kTestDipoleM - 0.1) << "a beam resonating low is trimmed shorter";
        const double elevation = ground == NecGround::free_space ? 0 : 20;
        ASSERT_TRUE(figures.gain_dbi);
        EXPECT_NEAR(*figures.gain_dbi, 8 - std::pow((elevation - 20) / 10, 2), 1e-6);
        ASSERT_TRUE(figures.trimmed_gain_dbi);
        EXPECT_NEAR(*figures.trimmed_gain_dbi, 8 + (driven - kTestDipoleM) - std::pow((elevation - 20) / 10, 2), 1e-4);
        ASSERT_TRUE(figures.trimmed_front_to_back_db);
        EXPECT_NEAR(*figures.trimmed_front_to_back_db, *figures.trimmed_gain_dbi + 5, 1e-4);
        EXPECT_EQ(figures.trimmed_take_off_deg.has_value(), ground != NecGround::free_space);
        // Every rescaled deck keeps the director where it was designed.
        for (const FakeDeck& deck : engine.decks()) {
            ASSERT_EQ(deck.wires.size(), 2U);
            EXPECT_NEAR(deck.wires[1].length_m(), 9.6, 1e-6);
            EXPECT_NEAR(deck.wires[1].from[0], 2, 1e-9);
        }
    }
}

}  // namespace
