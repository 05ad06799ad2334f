// Paths and readers of the NEC tests' stored files.
#include "nec/nec_test_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// Finds the stored decks and outputs beside this source file, reads them as whole texts and splits
// a deck into cards for checks field by field. The folders come from __FILE__, so the path the
// compiler was given must still resolve when the tests run.
std::filesystem::path here() { return std::filesystem::path(__FILE__).parent_path(); }

}  // namespace

std::filesystem::path nec_decks_folder() { return here() / "decks"; }
std::filesystem::path nec_outputs_folder() { return here() / "outputs"; }

// Binary mode keeps line endings as stored, which the exact comparison with a freshly written deck
// relies on.
std::string read_text_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string stored_output(std::string_view name) {
    return read_text_file(nec_outputs_folder() / (std::string(name) + ".out"));
}

std::string stored_error_stream(std::string_view name) {
    return read_text_file(nec_outputs_folder() / (std::string(name) + ".err"));
}

// Throws when the card has no such field or the field does not start with a number, so a malformed
// card fails the test.
double DeckCard::number(std::size_t index) const { return std::stod(fields.at(index)); }

std::vector<DeckCard> deck_cards(std::string_view deck) {
    std::vector<DeckCard> cards;
    std::istringstream lines{std::string(deck)};
    std::string line;
    while (std::getline(lines, line)) {
        DeckCard card;
        card.mnemonic = line.substr(0, 2);
        // Comment text stays one field with its inner blanks, taken from after the mnemonic and
        // one separator.
        if (card.mnemonic == "CM") {
            card.fields.push_back(line.size() > 3 ? line.substr(3) : "");
        } else {
            // The min keeps the start inside a line shorter than two characters, where substr
            // would throw.
            std::istringstream fields(line.substr(std::min<std::size_t>(2, line.size())));
            std::string field;
            while (fields >> field) card.fields.push_back(field);
        }
        cards.push_back(std::move(card));
    }
    return cards;
}

std::vector<DeckCard> cards_named(const std::vector<DeckCard>& cards, std::string_view mnemonic) {
    std::vector<DeckCard> named;
    for (const DeckCard& card : cards) {
        if (card.mnemonic == mnemonic) named.push_back(card);
    }
    return named;
}
