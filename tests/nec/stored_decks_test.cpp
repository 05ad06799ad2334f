// The stored decks of the sample designs are what nec_deck writes now, so
// the stored nec2c outputs the parser tests read come from today's cards.
// With NEC_WRITE_DECKS=1 in the environment the test writes the decks
// instead; make_outputs.sh then runs nec2c on them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "nec/nec_deck.h"
#include "nec/nec_test_files.h"
#include "nec/sample_designs.h"

namespace {

TEST(StoredDecks, AreWhatNecDeckWritesForTheSampleDesigns) {
    const bool write = std::getenv("NEC_WRITE_DECKS") != nullptr;
    for (const SampleDesign& sample : sample_designs()) {
        SCOPED_TRACE(sample.name);
        const std::string deck = nec_deck(sample.design);
        const std::filesystem::path path = nec_decks_folder() / (sample.name + ".nec");
        if (write) {
            std::ofstream(path, std::ios::binary) << deck;
        } else {
            EXPECT_EQ(read_text_file(path), deck) << "rewrite with NEC_WRITE_DECKS=1, then run make_outputs.sh";
        }
    }
}

}  // namespace
