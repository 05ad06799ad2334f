// The stored decks and nec2c outputs of the NEC tests, and a reader of a
// deck's cards for checking them field by field.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// tests/nec/decks and tests/nec/outputs in the source tree.
std::filesystem::path nec_decks_folder();
std::filesystem::path nec_outputs_folder();

// The whole text of a file; an empty text when it cannot be read (the test
// then fails on what it expected of it).
std::string read_text_file(const std::filesystem::path& path);

// outputs/<name>.out and outputs/<name>.err (what nec2c wrote to standard
// error, stored where there was any).
std::string stored_output(std::string_view name);
std::string stored_error_stream(std::string_view name);

// One card of a deck: its mnemonic and its fields as written.
struct DeckCard {
    std::string mnemonic;
    std::vector<std::string> fields;

    double number(std::size_t index) const;
};

std::vector<DeckCard> deck_cards(std::string_view deck);

// The cards with one mnemonic, in order.
std::vector<DeckCard> cards_named(const std::vector<DeckCard>& cards, std::string_view mnemonic);
