// Matching nec2c's frequency blocks to the sweep by the frequency each
// prints (five significant digits): stored outputs as nec2c wrote them, and
// cut or padded, as a run that lost blocks would leave them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nec/nec_output.h"
#include "nec/nec_sweep_pairing.h"
#include "nec/nec_test_files.h"
#include "nec/sample_designs.h"

namespace {

TEST(NecSweepPairing, PrintedFrequencyIsTheSweptOneRoundedToFiveDigits) {
    struct Case {
        double printed, swept;
        bool same;
    };
    for (const Case test : {
             Case{14.2, 14.2, true},
             Case{14.213, 14.21349, true},
             Case{14.213, 14.21251, true},
             Case{14.213, 14.2125, true},    // half way rounds either way
             Case{14.213, 14.2136, false},
             Case{14.213, 14.2124, false},
             Case{10.0, 9.99996, true},      // rounded up into the next decade
             Case{9.9999, 9.99996, false},
             Case{0.13800, 0.138004, true},  // the unit follows the leading digit
             Case{0.13800, 0.138006, false},
             Case{145.02, 145.024, true},
             Case{145.02, 145.026, false},
             Case{0.0, 0.0, false},
         }) {
        EXPECT_EQ(nec_prints_frequency(test.printed, test.swept), test.same) << test.printed << " for " << test.swept;
    }
}

// The stored outputs of the sample designs pair one for one with their
// sweeps.
TEST(NecSweepPairing, StoredOutputsPairWithTheirDecksSweeps) {
    for (const SampleDesign& sample : sample_designs()) {
        SCOPED_TRACE(sample.name);
        const NecOutput output = parse_nec_output(stored_output(sample.name));
        ASSERT_TRUE(output.ok()) << output.error;
        EXPECT_EQ(nec_sweep_mismatch(output, nec_sweep_frequencies(sample.design.sweep)), "");
    }
}

// The stored output of the dipole (13.8 to 14.6 MHz in 0.1 MHz steps) with
// blocks taken out or added, at the text level.
TEST(NecSweepPairing, CutOrPaddedOutputIsAClearError) {
    const std::string text = stored_output("dipole_free_space");
    const std::string mark = "--------- FREQUENCY --------";
    // Where each frequency block starts (at its line), and where the last
    // ends: at the echo of the EN card.
    std::vector<std::size_t> starts;
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
        starts.push_back(text.rfind('\n', at) + 1);
    }
    ASSERT_EQ(starts.size(), 9U);
    const std::size_t end = text.rfind("DATA CARD No:");
    ASSERT_TRUE(end != std::string::npos && end > starts.back());
    starts.push_back(text.rfind('\n', end) + 1);
    const auto block = [&](std::size_t index) { return text.substr(starts[index], starts[index + 1] - starts[index]); };
    const auto without = [&](std::size_t first, std::size_t last) {
        return text.substr(0, starts[first]) + text.substr(starts[last + 1]);
    };
    struct Case {
        std::string name;
        std::string output;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"blocks 4 to 7 missing", without(3, 6), "nec2c's output lacks the results at 14.1 MHz"},
        {"the first block missing", without(0, 0), "nec2c's output lacks the results at 13.8 MHz"},
        {"the last block missing", without(8, 8), "nec2c's output lacks the results at 14.6 MHz"},
        {"block 3 twice", text.substr(0, starts[3]) + block(2) + text.substr(starts[3]),
         "nec2c's output has results at 14 MHz, which the deck does not sweep there"},
        {"the last block twice", text.substr(0, starts[9]) + block(8) + text.substr(starts[9]),
         "nec2c's output has results at 14.6 MHz, which the deck does not sweep there"},
    };
    const std::vector<double> swept = nec_sweep_frequencies(sample_dipole().sweep);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const NecOutput output = parse_nec_output(test.output);
        ASSERT_TRUE(output.ok()) << output.error;
        EXPECT_EQ(nec_sweep_mismatch(output, swept), test.error);
    }
    // The same output against a sweep it was not run for.
    NecSweep other = sample_dipole().sweep;
    other.start_mhz += 0.05;
    EXPECT_EQ(nec_sweep_mismatch(parse_nec_output(text), nec_sweep_frequencies(other)),
              "nec2c's output has results at 13.8 MHz, which the deck does not sweep there");
}

}  // namespace
