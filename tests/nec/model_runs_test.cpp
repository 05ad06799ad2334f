// How the model's runs go through the engine: over a real ground each sweep
// is split into as many decks as run at once and their results joined in
// order; the ground's cards; the search stops at the first failed run and
// reports it; each result is matched to the frequency its block prints, so
// a block missing or too many is an error, not a shifted impedance.
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <functional>
#include <string>
#include <vector>

#include "nec/fake_engine.h"
#include "nec/modelling.h"
#include "nec/test_models.h"

namespace {

// An impedance whose every figure tells its frequency apart.
const auto kImpedance = series_rlc(70, 13.8, kTestDipoleM);

TEST(ModelRuns, RealGroundSweepIsSplitIntoAsManyDecksAsRunAtOnceAndJoinedInOrder) {
    struct Case {
        NecGround ground;
        unsigned at_once;
        bool split;  // a real ground's sweeps are split, others not
    };
    for (const Case test : {Case{NecGround::average, 4, true}, Case{NecGround::poor, 3, true},
                            Case{NecGround::good, 1, true}, Case{NecGround::average, 64, true},
                            Case{NecGround::free_space, 4, false}, Case{NecGround::perfect, 4, false}}) {
        SCOPED_TRACE(ground_text(test.ground) + ", " + std::to_string(test.at_once) + " at once");
        const ModelSettings settings = test_settings(test.ground);
        FakeEngine engine(kImpedance, test.at_once);
        const ModelOutcome outcome = model_antenna(test_dipole(settings), settings, true, engine);
        ASSERT_TRUE(outcome.figures) << outcome.error;
        const std::vector<FakeDeck> decks = engine.decks();
        EXPECT_EQ(outcome.figures->nec2c_runs, static_cast<int>(decks.size()));
        // The first batch: the search's 51 points, over a ground the
        // pattern at the design frequency, then the table's 21, each sweep
        // in neighbouring pieces whose sizes differ by one at most.
        const std::vector<std::string>& first = engine.batches().front();
        // A sweep of `count` points goes in this many decks.
        const auto decks_for = [&test](std::size_t count) {
            return test.split ? std::min<std::size_t>(test.at_once, count) : 1;
        };
        const std::size_t search_decks = decks_for(51);
        const std::size_t pattern_decks = test.ground == NecGround::free_space ? 0 : 1;
        ASSERT_EQ(first.size(), search_decks + pattern_decks + decks_for(21));
        const auto expect_pieces = [&](std::size_t from, std::size_t pieces, double start, double step, int count) {
            double next = start;
            int total = 0;
            for (std::size_t piece = from; piece < from + pieces; ++piece) {
                const FakeDeck deck = read_fake_deck(first[piece]);
                EXPECT_NEAR(deck.start_mhz, next, 1e-7) << piece;
                EXPECT_NEAR(deck.step_mhz, step, 1e-9) << piece;
                const int even = count / static_cast<int>(pieces);
                EXPECT_TRUE(deck.count == even || deck.count == even + 1) << deck.count;
                next += step * deck.count;
                total += deck.count;
            }
            EXPECT_EQ(total, count);
        };
        expect_pieces(0, search_decks, kTestMhz * 0.75, kTestMhz * 0.01, 51);
        for (std::size_t piece = search_decks; piece < search_decks + pattern_decks; ++piece) {
            const FakeDeck deck = read_fake_deck(first[piece]);
            EXPECT_TRUE(deck.pattern.has_value());
            EXPECT_EQ(deck.count, 1);
        }
        expect_pieces(search_decks + pattern_decks, decks_for(21), kTestMhz * 0.95, kTestMhz * 0.005, 21);
        // Each later batch is one rescaled sweep, split alike (this wire's
        // bandwidth asks for no refining batch).
        ASSERT_EQ(outcome.figures->bandwidth_runs, 0);
        for (std::size_t batch = 1; batch < engine.batches().size(); ++batch) {
            EXPECT_EQ(engine.batches()[batch].size(), decks_for(41));
        }
        // The table joined in order of frequency, every point its own.
        const std::vector<SweepPoint>& table = outcome.figures->sweep;
        ASSERT_EQ(table.size(), 21U);
        const FakeDeck& design = decks.front();
        for (std::size_t i = 0; i < table.size(); ++i) {
            const double mhz = kTestMhz * 0.95 + kTestMhz * 0.005 * static_cast<double>(i);
            EXPECT_NEAR(table[i].frequency_mhz, mhz, 1e-9);
            EXPECT_NEAR(table[i].reactance_ohm, kImpedance(design, mhz).imag(), 1e-9);
        }
        // The resonance is found across the pieces as in one sweep.
        ASSERT_TRUE(outcome.figures->resonance_mhz);
        EXPECT_NEAR(*outcome.figures->resonance_mhz, 13.8, 0.002);
        ASSERT_FALSE(outcome.figures->resonant_lengths.empty());
    }
}

// The ground's cards in every run: GE 0 in free space, GE 1 over a ground;
// GN 1 for the perfect ground, GN 2 with each soil's own constants.
TEST(ModelRuns, EveryRunCarriesItsGroundsCards) {
    struct Case {
        NecGround ground;
        int plane;
        std::vector<std::string> gn;  // empty: no GN card
    };
    const std::vector<Case> cases = {
        {NecGround::free_space, 0, {}},
        {NecGround::perfect, 1, {"1"}},
        {NecGround::poor, 1, {"2", "0", "0", "0", "5", "0.001"}},
        {NecGround::average, 1, {"2", "0", "0", "0", "13", "0.005"}},
        {NecGround::good, 1, {"2", "0", "0", "0", "20", "0.0303"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(ground_text(test.ground));
        const ModelSettings settings = test_settings(test.ground);
        FakeEngine engine(kImpedance, 2);
        ASSERT_TRUE(model_antenna(test_dipole(settings), settings, false, engine).figures);
        for (const FakeDeck& deck : engine.decks()) {
            EXPECT_EQ(deck.ground_plane, test.plane);
            EXPECT_EQ(deck.ground ? deck.ground->fields : std::vector<std::string>{}, test.gn);
        }
    }
}

// A failed run ends the search: its error is the outcome's, nothing more
// is run, and with several decks in the batch the first failed one's error
// is the one reported.
TEST(ModelRuns, SearchStopsAtTheFirstFailedRunAndReportsIt) {
    struct Case {
        std::string name;
        NecGround ground;
        unsigned at_once;
        std::size_t batch;  // the batch whose run fails (counted from 0)
        std::size_t piece;  // and which of its decks
        FakeEngine::ImpedanceOf impedance;
    };
    // The first wire needs no refining batch for its bandwidth; the
    // second, whose impedance turns round within a step of the search (a
    // narrow antenna), does, as the second batch, and is rescaled in the
    // third.
    const auto smooth = series_rlc(70, 13.0, kTestDipoleM);
    const FakeEngine::ImpedanceOf narrow = [](const FakeDeck& deck, double mhz) {
        // a parallel resonance of Q 60 at 13.8 MHz for the wire as designed
        const double f0 = 13.8 * kTestDipoleM / deck.wire_length_m();
        return 50.0 / std::complex<double>(1, 60 * (mhz / f0 - f0 / mhz));
    };
    const std::vector<Case> cases = {
        {"the search", NecGround::free_space, 1, 0, 0, smooth},
        {"the first rescaling", NecGround::free_space, 1, 1, 0, smooth},
        {"a piece of a split search", NecGround::average, 4, 0, 2, smooth},
        {"a piece of a split rescaling", NecGround::average, 4, 1, 1, smooth},
        {"the bandwidth's refinement", NecGround::free_space, 1, 1, 0, narrow},
        {"a piece of a split refinement", NecGround::average, 4, 1, 1, narrow},
        {"the rescaling after it", NecGround::free_space, 1, 2, 0, narrow},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const ModelSettings settings = test_settings(test.ground);
        // The runs before the failing one, from a model that does not fail.
        FakeEngine clean(test.impedance, test.at_once);
        ASSERT_TRUE(model_antenna(test_dipole(settings), settings, false, clean).figures);
        ASSERT_GT(clean.batches().size(), test.batch);
        std::size_t failing = test.piece;
        for (std::size_t batch = 0; batch < test.batch; ++batch) failing += clean.batches()[batch].size();
        FakeEngine engine(test.impedance, test.at_once);
        engine.failing_run = failing;
        engine.failure = "nec2c stopped: NO SEGMENT HAS AN ITAG OF 3";
        // A later deck of the same batch fails too, otherwise.
        engine.alter = [failing](std::size_t run, NecRun& result) {
            if (run == failing + 1) result.error = "a later failure";
        };
        const ModelOutcome outcome = model_antenna(test_dipole(settings), settings, false, engine);
        EXPECT_FALSE(outcome.figures);
        EXPECT_EQ(outcome.error, "nec2c stopped: NO SEGMENT HAS AN ITAG OF 3");
        EXPECT_EQ(engine.batches().size(), test.batch + 1);
    }
}

// What the fake printed, spoilt: blocks left out, one added, one printing
// another frequency.
TEST(ModelRuns, BlocksArePairedWithTheFrequencyTheyPrint) {
    struct Case {
        std::string name;
        std::function<void(NecOutput&)> spoil;
        std::string error;  // empty: the figures stand
    };
    const double step = kTestMhz * 0.01;
    const auto at = [step](int i) { return kTestMhz * 0.75 + step * i; };
    const std::vector<Case> cases = {
        {"blocks 4 to 7 missing",
         [](NecOutput& output) { output.frequencies.erase(output.frequencies.begin() + 3, output.frequencies.begin() + 7); },
         "nec2c's output lacks the results at 11.076 MHz"},
        {"the last block missing", [](NecOutput& output) { output.frequencies.pop_back(); },
         "nec2c's output lacks the results at 17.75 MHz"},
        {"a block twice",
         [](NecOutput& output) { output.frequencies.insert(output.frequencies.begin() + 9, output.frequencies[8]); },
         "nec2c's output has results at 11.786 MHz, which the deck does not sweep there"},
        {"a block beyond the sweep",
         [&](NecOutput& output) {
             output.frequencies.push_back(output.frequencies.back());
             output.frequencies.back().frequency_mhz = printed_frequency(at(51));
         },
         "nec2c's output has results at 17.892 MHz, which the deck does not sweep there"},
        {"a block a digit off",
         [](NecOutput& output) { output.frequencies[20].frequency_mhz += 0.001; },
         "nec2c's output has results at 13.491 MHz, which the deck does not sweep there"},
        {"frequencies printed to five digits", [](NecOutput&) {}, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const ModelSettings settings = test_settings();
        FakeEngine engine(kImpedance);
        engine.alter = [&test](std::size_t run, NecRun& result) {
            if (run == 0) test.spoil(result.output);
        };
        const ModelOutcome outcome = model_antenna(test_dipole(settings), settings, false, engine);
        EXPECT_EQ(outcome.error, test.error);
        EXPECT_EQ(outcome.figures.has_value(), test.error.empty());
        if (!test.error.empty()) {
            EXPECT_EQ(engine.batches().size(), 1U) << "nothing run after";
        }
    }
}

// A stored nec2c output replayed for a deck it was not run for (the
// dipole's 13.8 to 14.6 MHz against the search's 10.65 to 17.75 MHz) is
// refused, not read as the search's first nine points.
TEST(ModelRuns, OutputOfAnotherSweepIsRefused) {
    const ModelSettings settings = test_settings();
    FakeEngine engine(kImpedance);
    engine.replayed_outputs = {stored_output("dipole_free_space")};
    const ModelOutcome outcome = model_antenna(test_dipole(settings), settings, false, engine);
    EXPECT_FALSE(outcome.figures);
    EXPECT_EQ(outcome.error, "nec2c's output has results at 13.8 MHz, which the deck does not sweep there");
}

}  // namespace

namespace {

// The FR card of a deck's text, as written.
std::string fr_line(const std::string& deck) {
    const std::size_t at = deck.find("\nFR ");
    if (at == std::string::npos) return {};
    return deck.substr(at + 1, deck.find('\n', at + 1) - at - 1);
}

// A design frequency held as a float (14.2f is 14.199999809...) is modelled
// and reported as typed: the decks sweep from the decimal, the figures give
// it, and no deck number carries the float's noise.
TEST(ModelRuns, TheDesignFrequencyIsTheValueAsTyped) {
    const ModelSettings settings = test_settings();
    AntennaModel model = test_dipole(settings);
    model.design_mhz = static_cast<double>(14.2f);
    EXPECT_EQ(fr_line(design_deck(model, settings)), "FR 0 21 0 0 13.49 0.071");
    FakeEngine engine(kImpedance);
    const ModelOutcome outcome = model_antenna(model, settings, false, engine);
    ASSERT_TRUE(outcome.figures) << outcome.error;
    EXPECT_EQ(outcome.figures->frequency_mhz, 14.2);
    ASSERT_FALSE(engine.batches().empty());
    EXPECT_EQ(fr_line(engine.batches().front().front()), "FR 0 51 0 0 10.65 0.142");
}

}  // namespace
