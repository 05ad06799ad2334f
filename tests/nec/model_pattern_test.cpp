// The pattern --pattern asks for, at the level of the model: the RP cards
// of its run in free space and over a ground, the cuts read from the right
// run's output and through the right direction, the figures of a stored
// beam's cuts against those worked out by hand, and a beam's gain and
// front to back in the sweep table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "nec/fake_engine.h"
#include "nec/model_pattern.h"
#include "nec/modelling.h"
#include "nec/nec_output.h"
#include "nec/test_models.h"

namespace {

const auto kImpedance = series_rlc(70, kTestMhz, kTestDipoleM);

// A direction as the fake is asked for it (the elevation cut's runs on over
// the zenith, past 90), as an elevation of -90 to 90 and an azimuth.
struct Direction {
    double elevation_deg;
    double azimuth_deg;
};
Direction direction(double elevation_deg, double azimuth_deg) {
    double elevation = std::remainder(elevation_deg, 360.0);
    double azimuth = azimuth_deg;
    if (elevation > 90) {
        elevation = 180 - elevation;
        azimuth += 180;
    } else if (elevation < -90) {
        elevation = -180 - elevation;
        azimuth += 180;
    }
    return {elevation, azimuth};
}

// A lobe of 10 dBi towards `azimuth` and `elevation` whose gain falls as the
// square of the angle off it, by `azimuth_width` and `elevation_width`
// degrees a dB^(1/2): 3 dB down at sqrt(3) times those.
FakeEngine::GainOf lobe(double azimuth, double elevation, double azimuth_width, double elevation_width) {
    return [=](const FakeDeck&, double, double elevation_deg, double azimuth_deg) {
        const Direction towards = direction(elevation_deg, azimuth_deg);
        const double off_azimuth = std::remainder(towards.azimuth_deg - azimuth, 360.0);
        const double off_elevation = towards.elevation_deg - elevation;
        return 10 - std::pow(off_azimuth / azimuth_width, 2) - std::pow(off_elevation / elevation_width, 2);
    };
}

std::vector<std::string> rp_cards(const FakeDeck& deck) {
    std::vector<std::string> cards;
    for (const DeckCard& card : deck.patterns) {
        std::string text = card.mnemonic;
        for (const std::string& field : card.fields) text += " " + field;
        cards.push_back(text);
    }
    return cards;
}

// The pattern runs: the decks at the design frequency whose first RP card
// goes all round every 2 degrees (the beam's cut has 2 azimuths, the gain
// line's all-round cut over a ground 72).
std::vector<FakeDeck> pattern_decks(const FakeEngine& engine) {
    std::vector<FakeDeck> found;
    for (const FakeDeck& deck : engine.decks()) {
        if (deck.count == 1 && !deck.patterns.empty() && deck.patterns.front().number(2) == 180) found.push_back(deck);
    }
    return found;
}

ModelSettings pattern_settings(NecGround ground = NecGround::free_space) {
    ModelSettings settings = test_settings(ground);
    settings.pattern = true;
    return settings;
}

}  // namespace

// In free space the pattern run rides in the first batch: the azimuth cut
// along the horizon and the elevation cuts through the axes, every 2
// degrees. A lobe on an axis (the dipole's broadside, along x) needs no
// more; the elevation cut is the one through it.
TEST(ModelPattern, FreeSpaceRunHoldsTheHorizonAndTheAxesElevationCuts) {
    const ModelSettings settings = pattern_settings();
    FakeEngine engine(kImpedance);
    engine.gain = lobe(180, 0, 10, 20);
    const ModelOutcome outcome = model_antenna(test_dipole(settings), settings, false, engine);
    ASSERT_TRUE(outcome.figures) << outcome.error;
    const std::vector<FakeDeck> decks = pattern_decks(engine);
    ASSERT_EQ(decks.size(), 1U);
    EXPECT_EQ(rp_cards(decks[0]), (std::vector<std::string>{"RP 0 1 180 1000 90 0 0 2", "RP 0 181 1 1000 -180 0 2 0",
                                                            "RP 0 181 1 1000 -180 90 2 0"}));
    EXPECT_NEAR(decks[0].start_mhz, kTestMhz, 1e-12);
    // Beside the first batch's search sweep.
    EXPECT_EQ(engine.batches().front().size(), 2U);

    ASSERT_TRUE(outcome.figures->pattern);
    const ModelPattern& pattern = *outcome.figures->pattern;
    EXPECT_EQ(pattern.azimuth_cut_elevation_deg, 0);
    EXPECT_EQ(pattern.elevation_cut_azimuth_deg, 180);
    EXPECT_EQ(pattern.azimuth.size(), 180U);
    EXPECT_EQ(pattern.elevation.size(), 180U);  // all round, 0 to 358
    EXPECT_NEAR(pattern.figures.gain_dbi, 10, 1e-9);
    EXPECT_NEAR(pattern.figures.azimuth_deg, 180, 1e-9);
    EXPECT_NEAR(pattern.figures.elevation_deg, 0, 1e-9);
    // The cut through 180 is the card's through 0 seen from behind: its
    // horizon ahead (0) is azimuth 180's.
    EXPECT_NEAR(pattern.elevation.front().angle_deg, 0, 1e-9);
    EXPECT_NEAR(pattern.elevation.front().gain_dbi, 10, 1e-9);
    ASSERT_TRUE(pattern.figures.azimuth_lobe.beamwidth_deg && pattern.figures.elevation_lobe.beamwidth_deg);
    EXPECT_NEAR(*pattern.figures.azimuth_lobe.beamwidth_deg, 2 * 10 * std::sqrt(3.0), 0.1);
    EXPECT_NEAR(*pattern.figures.elevation_lobe.beamwidth_deg, 2 * 20 * std::sqrt(3.0), 0.1);
}

// A lobe off the axes: one more run, after the first batch, gives the
// elevation cut through the azimuth cut's peak.
TEST(ModelPattern, FreeSpaceLobeOffTheAxesGetsItsOwnElevationCut) {
    const ModelSettings settings = pattern_settings();
    FakeEngine engine(kImpedance);
    engine.gain = lobe(30, 12, 10, 20);
    const int runs_without = [&] {
        FakeEngine plain(kImpedance);
        return model_antenna(test_dipole(test_settings()), test_settings(), false, plain).figures->nec2c_runs;
    }();
    const ModelOutcome outcome = model_antenna(test_dipole(settings), settings, false, engine);
    ASSERT_TRUE(outcome.figures) << outcome.error;
    EXPECT_EQ(outcome.figures->nec2c_runs, runs_without + 2);
    const std::vector<FakeDeck> decks = pattern_decks(engine);
    ASSERT_EQ(decks.size(), 2U);
    EXPECT_EQ(rp_cards(decks[1]),
              (std::vector<std::string>{"RP 0 1 180 1000 90 0 0 2", "RP 0 181 1 1000 -180 30 2 0"}));
    ASSERT_TRUE(outcome.figures->pattern);
    const ModelPattern& pattern = *outcome.figures->pattern;
    EXPECT_EQ(pattern.elevation_cut_azimuth_deg, 30);
    // The lobe stands 12 degrees up: the elevation cut's peak, stronger
    // than any direction along the horizon.
    EXPECT_NEAR(pattern.figures.elevation_deg, 12, 1e-9);
    EXPECT_NEAR(pattern.figures.gain_dbi, 10, 1e-9);
    EXPECT_NEAR(pattern.figures.azimuth_deg, 30, 1e-9);
}

// Over a ground the pattern runs, in the first batch with the split sweep,
// hold the half sky in bands of elevation, as many as run at once up to
// three; the azimuth cut lies at the greatest gain's elevation and the
// elevation cut runs through its azimuth, horizon to horizon.
TEST(ModelPattern, OverAGroundTheHalfSkyInBandsGivesBothCuts) {
    struct Case {
        NecGround ground;
        unsigned at_once;
        std::vector<std::string> cards;  // each run's one RP card
    };
    const Case cases[] = {
        {NecGround::perfect, 1, {"RP 0 91 180 1000 0 0 1 2"}},
        // Elevations 0 to 30, 31 to 60, 61 to 90.
        {NecGround::average, 4, {"RP 0 31 180 1000 60 0 1 2", "RP 0 30 180 1000 30 0 1 2", "RP 0 30 180 1000 0 0 1 2"}},
        {NecGround::poor, 2, {"RP 0 46 180 1000 45 0 1 2", "RP 0 45 180 1000 0 0 1 2"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(ground_text(test.ground) + ", " + std::to_string(test.at_once) + " at once");
        const ModelSettings settings = pattern_settings(test.ground);
        FakeEngine engine(kImpedance, test.at_once);
        engine.gain = lobe(90, 20, 10, 5);
        const ModelOutcome outcome = model_antenna(test_dipole(settings), settings, false, engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        const std::vector<FakeDeck> decks = pattern_decks(engine);
        ASSERT_EQ(decks.size(), test.cards.size());
        const std::vector<std::string>& first_batch = engine.batches().front();
        for (std::size_t i = 0; i < decks.size(); ++i) {
            EXPECT_EQ(rp_cards(decks[i]), std::vector<std::string>{test.cards[i]});
            // The last decks of the first batch: no run of their own.
            EXPECT_EQ(decks[i].text, first_batch[first_batch.size() - decks.size() + i]);
        }

        ASSERT_TRUE(outcome.figures->pattern);
        const ModelPattern& pattern = *outcome.figures->pattern;
        EXPECT_EQ(pattern.azimuth_cut_elevation_deg, 20);
        EXPECT_EQ(pattern.elevation_cut_azimuth_deg, 90);
        EXPECT_EQ(pattern.azimuth.size(), 180U);
        ASSERT_EQ(pattern.elevation.size(), 181U);  // 0 to 180 every degree
        EXPECT_EQ(pattern.elevation.front().angle_deg, 0);
        EXPECT_EQ(pattern.elevation.back().angle_deg, 180);
        // 160 degrees round from the horizon ahead is 20 degrees up behind.
        EXPECT_NEAR(pattern.elevation[160].gain_dbi, lobe(90, 20, 10, 5)({}, 0, 20, 270), 1e-9);
        EXPECT_NEAR(pattern.figures.elevation_deg, 20, 1e-9);
        EXPECT_NEAR(pattern.figures.azimuth_deg, 90, 1e-9);
        ASSERT_TRUE(pattern.figures.azimuth_lobe.beamwidth_deg && pattern.figures.elevation_lobe.beamwidth_deg);
        EXPECT_NEAR(*pattern.figures.azimuth_lobe.beamwidth_deg, 2 * 10 * std::sqrt(3.0), 0.1);
        EXPECT_NEAR(*pattern.figures.elevation_lobe.beamwidth_deg, 2 * 5 * std::sqrt(3.0), 0.05);
        // The gain line's take-off agrees with the pattern's.
        ASSERT_TRUE(outcome.figures->take_off_deg);
        EXPECT_NEAR(*outcome.figures->take_off_deg, 20, 1e-9);
    }
}

// Without --pattern the runs are as they were: no pattern run.
TEST(ModelPattern, NoPatternRunUnlessAskedFor) {
    for (const NecGround ground : {NecGround::free_space, NecGround::average}) {
        const ModelSettings settings = test_settings(ground);
        FakeEngine engine(kImpedance, 4);
        engine.gain = lobe(0, 10, 10, 10);
        const ModelOutcome outcome = model_antenna(test_dipole(settings), settings, true, engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        EXPECT_TRUE(pattern_decks(engine).empty());
        EXPECT_FALSE(outcome.figures->pattern);
        for (const SweepPoint& point : outcome.figures->sweep) EXPECT_FALSE(point.gain_dbi || point.front_to_back_db);
    }
}

// The stored run of a three-element beam (an azimuth cut along the horizon
// and the elevation cut all round through azimuth 0, as the pattern run in
// free space has them) given as the pattern run's output. By hand from the
// printed gains: the peak 8.45 dBi at azimuth 0; 5.45 dBi (3 dB down) lies
// between 5.64 at 30 and 5.23 at 32 degrees of azimuth, at
// 30 + 2 x 0.19 / 0.41 = 30.927, and between 5.68 at 46 and 5.39 at 48
// degrees of elevation (theta 44 and 42), at 46 + 2 x 0.23 / 0.29 = 47.586;
// the cuts are symmetric. The back, -5.81 dBi at 180, is also the
// strongest of the rear 120 degrees: F/B and F/R 14.26 dB.
TEST(ModelPattern, StoredBeamsCutsGiveTheFiguresWorkedOutByHand) {
    const ModelSettings settings = pattern_settings();
    FakeEngine engine(kImpedance);
    engine.gain = lobe(0, 0, 10, 10);
    const std::string stored = stored_output("yagi_cuts");
    // The first batch's second run is the pattern run.
    engine.alter = [&stored](std::size_t run, NecRun& result) {
        if (run == 1) result = NecRun{parse_nec_output(stored), {}};
    };
    const ModelOutcome outcome = model_antenna(test_dipole(settings), settings, false, engine);
    ASSERT_TRUE(outcome.figures) << outcome.error;
    ASSERT_EQ(engine.decks()[1].patterns.size(), 3U);
    ASSERT_TRUE(outcome.figures->pattern);
    const NecPatternFigures& figures = outcome.figures->pattern->figures;
    EXPECT_DOUBLE_EQ(figures.gain_dbi, 8.45);
    EXPECT_DOUBLE_EQ(figures.azimuth_deg, 0);
    EXPECT_DOUBLE_EQ(figures.elevation_deg, 0);
    ASSERT_TRUE(figures.azimuth_lobe.beamwidth_deg && figures.elevation_lobe.beamwidth_deg);
    EXPECT_NEAR(*figures.azimuth_lobe.beamwidth_deg, 2 * (30 + 2 * 0.19 / 0.41), 1e-6);
    EXPECT_NEAR(*figures.elevation_lobe.beamwidth_deg, 2 * (46 + 2 * 0.23 / 0.29), 1e-6);
    ASSERT_TRUE(figures.front_to_back_db && figures.front_to_rear_db);
    EXPECT_NEAR(*figures.front_to_back_db, 14.26, 1e-9);
    EXPECT_NEAR(*figures.front_to_rear_db, 14.26, 1e-9);
    // The stored cuts, not the fake's lobe: the elevation cut all round.
    EXPECT_EQ(outcome.figures->pattern->elevation.size(), 180U);
    EXPECT_DOUBLE_EQ(outcome.figures->pattern->azimuth[15].gain_dbi, 5.64);
}

// A beam's sweep table with --pattern: each frequency's forward gain and
// front to back from the beam's own cut, run beside the table's sweep.
TEST(ModelPattern, BeamsSweepTableCarriesGainAndFrontToBack) {
    for (const NecGround ground : {NecGround::free_space, NecGround::average}) {
        SCOPED_TRACE(ground_text(ground));
        const ModelSettings settings = pattern_settings(ground);
        FakeEngine engine(series_rlc(30, 14.0, kTestDipoleM + 9.6), 3);
        engine.gain = [](const FakeDeck&, double mhz, double elevation_deg, double azimuth_deg) {
            const double forward = 8 + (mhz - kTestMhz) - std::pow((elevation_deg - 15) / 10, 2);
            return std::abs(azimuth_deg) < 1e-9 ? forward : forward - 12 - (mhz - kTestMhz);
        };
        const ModelOutcome outcome = model_antenna(test_beam(settings), settings, true, engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        ASSERT_EQ(outcome.figures->sweep.size(), 21U);
        const double elevation = ground == NecGround::free_space ? 0 : 15;
        for (const SweepPoint& point : outcome.figures->sweep) {
            SCOPED_TRACE(point.frequency_mhz);
            ASSERT_TRUE(point.gain_dbi && point.front_to_back_db);
            EXPECT_NEAR(*point.gain_dbi, 8 + (point.frequency_mhz - kTestMhz) - std::pow((elevation - 15) / 10, 2),
                        1e-3);
            EXPECT_NEAR(*point.front_to_back_db, 12 + (point.frequency_mhz - kTestMhz), 1e-3);
        }
    }
}
