// The card deck of a design: the order of the cards, the segmentation of
// the wires, the source in its segment, wires joined end to end, the
// ground, load and pattern cards, and text nec2c reads as meant.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "nec/nec_deck.h"
#include "nec/nec_segmentation.h"
#include "nec/nec_test_files.h"
#include "nec/sample_designs.h"

namespace {

// The tests turn a sample design into deck text with nec_deck, split that text into cards with
// deck_cards, pick cards out with cards_named and compare their fields as strings, so the way a
// number is written is checked along with its value. Each test builds its own design and shares no
// state with the others. An ASSERT on the number of cards comes before most indexing, because a
// missing card would otherwise be read past the end of the vector. The helper here folds a run of
// equal mnemonics into one name, so a test of the order need not know how many cards of a kind
// there are.
std::vector<std::string> mnemonics(const std::vector<DeckCard>& cards) {
    std::vector<std::string> names;
    for (const DeckCard& card : cards) {
        // Only the last name is compared, so a mnemonic that returns after another card is listed
        // again: CM CM CE GW gives CM CE GW, but GW GE GW keeps all three and shows up as a wrong
        // order.
        if (names.empty() || names.back() != card.mnemonic) names.push_back(card.mnemonic);
    }
    return names;
}

TEST(NecDeck, DipoleHasItsCardsInOrder) {
    const std::vector<DeckCard> cards = deck_cards(nec_deck(sample_dipole()));
    // There is no GN between GE and LD because the dipole is in free space by default, and PT is
    // present because the deck is by default the one for the program's runs.
    EXPECT_EQ(mnemonics(cards), (std::vector<std::string>{"CM", "CE", "GW", "GE", "LD", "EX", "PT", "FR", "RP", "EN"}));
    const std::vector<DeckCard> comments = cards_named(cards, "CM");
    ASSERT_EQ(comments.size(), 4U);
    EXPECT_EQ(comments[0].fields[0], "half-wave dipole");
    EXPECT_EQ(comments[1].fields[0], "frequency 14.2 MHz");
    EXPECT_EQ(comments[2].fields[0], "length 10.1 m, 1 mm copper wire");
    EXPECT_EQ(comments[3].fields[0], "tag 1: dipole");
}

// The user's deck is the run's deck less its PT card, which a viewer of
// decks warns about; every other line is the same.
TEST(NecDeck, UsersDeckIsTheRunsWithoutItsPrintCard) {
    for (const SampleDesign& sample : sample_designs()) {
        SCOPED_TRACE(sample.name);
        const std::string run = nec_deck(sample.design, NecDeckReader::program_run);
        const std::string user = nec_deck(sample.design, NecDeckReader::user);
        EXPECT_EQ(run, nec_deck(sample.design)) << "the program's runs are the default";
        EXPECT_TRUE(cards_named(deck_cards(user), "PT").empty());
        EXPECT_TRUE(cards_named(deck_cards(user), "PQ").empty());
        std::string without = run;
        // The search text includes the line break, so the erase below takes out the whole line and
        // leaves no blank one. Only the first match goes: a second PT card in the run's deck would
        // make the comparison fail.
        const std::size_t at = without.find("PT -1 0 0 0\n");
        // This must stop the test, since erasing at npos would throw.
        ASSERT_NE(at, std::string::npos);
        without.erase(at, std::string("PT -1 0 0 0\n").size());
        EXPECT_EQ(user, without);
    }
}

TEST(NecDeck, DipoleIsSegmentedByTheGuidelineAndFedInItsMiddleSegment) {
    const NecDesign design = sample_dipole();
    const std::vector<DeckCard> cards = deck_cards(nec_deck(design));
    const std::vector<DeckCard> wires = cards_named(cards, "GW");
    ASSERT_EQ(wires.size(), 1U);
    const DeckCard& wire = wires[0];
    // The nine fields are the tag, the segment count, x, y and z of the first end, x, y and z of
    // the second end, and the radius.
    ASSERT_EQ(wire.fields.size(), 9U);
    EXPECT_EQ(wire.fields[0], "1");
    const int segments = std::stoi(wire.fields[1]);
    EXPECT_EQ(segments % 2, 1) << "an odd count puts a segment in the middle";

    // Symmetric about the centre, ends as given.
    EXPECT_EQ(wire.fields[3], "-5.05");
    EXPECT_EQ(wire.fields[6], "5.05");
    // Fields 2 and 4 are x and z of the first end, and three fields on is the same coordinate of
    // the second end. Only y, in fields 3 and 6, differs along the wire.
    for (std::size_t axis : {2U, 4U}) EXPECT_EQ(wire.fields[axis], wire.fields[axis + 3]);
    EXPECT_EQ(wire.fields[8], "0.001");

    // Within the limits at the highest swept frequency, 14.6 MHz.
    const double wavelength = kLightSpeedMetresMegahertz / 14.6;
    // At 14.6 MHz the wavelength is about 20.53 m and a twentieth of it 1.027 m. Nine segments of
    // 1.122 m would be too long; eleven of 0.918 m fit, the smallest odd count that does.
    const double segment = 10.1 / segments;
    EXPECT_LE(segment, wavelength / 20);
    EXPECT_GE(segment, 8 * 0.001);

    const std::vector<DeckCard> sources = cards_named(cards, "EX");
    ASSERT_EQ(sources.size(), 1U);
    // With an odd count the integer division gives the true middle: 11 segments give (11 + 1) / 2
    // = 6, with five on each side.
    EXPECT_EQ(sources[0].fields, (std::vector<std::string>{"0", "1", std::to_string((segments + 1) / 2), "0", "1", "0"}));
    // Nine frequencies from 13.8 MHz in steps of 0.1 end at 13.8 + 8 * 0.1 = 14.6 MHz, the
    // frequency the segment limits above are worked out for.
    EXPECT_EQ(cards_named(cards, "FR")[0].fields, (std::vector<std::string>{"0", "9", "0", "0", "13.8", "0.1"}));
}

TEST(NecDeck, LoopWiresMeetEndToEnd) {
    const std::vector<DeckCard> wires = cards_named(deck_cards(nec_deck(sample_quad_loop())), "GW");
    ASSERT_EQ(wires.size(), 4U);
    for (std::size_t index = 0; index < wires.size(); ++index) {
        const DeckCard& wire = wires[index];
        // The remainder takes the last wire back to the first, so the loop's closing corner is
        // checked like the other three.
        const DeckCard& next = wires[(index + 1) % wires.size()];
        SCOPED_TRACE("wire " + std::to_string(index + 1));
        // Tags count from 1 in the order of the wires, while the index here counts from 0.
        EXPECT_EQ(wire.fields[0], std::to_string(index + 1));
        // The end of each wire, as text, is the start of the next.
        for (std::size_t axis = 0; axis < 3; ++axis) EXPECT_EQ(wire.fields[5 + axis], next.fields[2 + axis]);
        EXPECT_EQ(std::stoi(wire.fields[1]) % 2, 1);
    }
}

TEST(NecDeck, WritesTheGroundCardsOfEachGround) {
    struct GroundCase {
        NecGround ground;
        std::vector<std::string> ge;
        // No value means the deck must have no GN card at all, which differs from a card with
        // empty fields.
        std::optional<std::vector<std::string>> gn;
    };
    // In the three real grounds the last two fields are the relative permittivity and the
    // conductivity in S/m, such as 13 and 0.005 for average ground. Every case but free space has
    // 1 on its GE card.
    const GroundCase cases[] = {
        {NecGround::free_space, {"0"}, std::nullopt},
        {NecGround::perfect, {"1"}, std::vector<std::string>{"1"}},
        {NecGround::poor, {"1"}, std::vector<std::string>{"2", "0", "0", "0", "5", "0.001"}},
        {NecGround::average, {"1"}, std::vector<std::string>{"2", "0", "0", "0", "13", "0.005"}},
        {NecGround::good, {"1"}, std::vector<std::string>{"2", "0", "0", "0", "20", "0.0303"}},
    };
    for (const GroundCase& test : cases) {
        const std::vector<DeckCard> cards = deck_cards(nec_deck(sample_dipole(test.ground)));
        SCOPED_TRACE(static_cast<int>(test.ground));
        const std::vector<DeckCard> ge = cards_named(cards, "GE");
        ASSERT_EQ(ge.size(), 1U);
        EXPECT_EQ(ge[0].fields, test.ge);
        const std::vector<DeckCard> gn = cards_named(cards, "GN");
        if (test.gn) {
            ASSERT_EQ(gn.size(), 1U);
            EXPECT_EQ(gn[0].fields, *test.gn);
        } else {
            EXPECT_TRUE(gn.empty());
        }
        // GN follows GE straight away, as nec2c reads it.
        for (std::size_t at = 0; at + 1 < cards.size(); ++at) {
            // Free space is passed over, as it has no GN to follow. The loop's bound keeps the
            // look at the next card inside the vector.
            if (cards[at].mnemonic == "GE" && test.gn) {
                EXPECT_EQ(cards[at + 1].mnemonic, "GN");
            }
        }
    }
}

TEST(NecDeck, WritesTheConductivityAndEachInductorInItsSegment) {
    NecDesign design = sample_loaded_dipole();
    // The extra digits show where the rounding falls: the card below must read 1.234568e-05,
    // neither cut shorter nor written in full.
    design.inductors[0].inductance_h = 1.23456789123e-5;  // not rounded for display
    const std::vector<DeckCard> loads = cards_named(deck_cards(nec_deck(design)), "LD");
    ASSERT_EQ(loads.size(), 3U);
    // Every number to the 7 significant digits of the design's figures.
    EXPECT_EQ(loads[0].fields, (std::vector<std::string>{"5", "0", "0", "0", "5.8e+07"}));
    // A coil is a series load on tag 1 whose first and last segment are the same, 4 and 4, so it
    // loads one segment only. Then come the resistance in ohms, the inductance in henries and a
    // capacitance of 0 for none.
    EXPECT_EQ(loads[1].fields, (std::vector<std::string>{"0", "1", "4", "4", "2", "1.234568e-05", "0"}));
    EXPECT_EQ(loads[2].fields, (std::vector<std::string>{"0", "1", "12", "12", "2", "1.7e-05", "0"}));

    // Both sources of LD cards have to go: the conductivity writes one and each inductor another.
    design.conductivity_s_per_m.reset();
    design.inductors.clear();
    EXPECT_TRUE(cards_named(deck_cards(nec_deck(design)), "LD").empty()) << "perfect wires, no coils";
}

TEST(NecDeck, WritesThePatternCutOrRunsWithoutOne) {
    struct PatternCase {
        std::optional<NecPatternCut> cut;
        std::string mnemonic;
        std::vector<std::string> fields;
    };
    // RP measures its angle from the zenith, so an elevation of 25 degrees is written as 90 - 25 =
    // 65. The count of directions is 360 over the azimuth step: 360 / 30 = 12, and the default
    // step of 180 gives two. Without a cut, XQ takes the place of RP, since some card must still
    // start the run.
    const PatternCase cases[] = {
        {NecPatternCut{}, "RP", {"0", "1", "2", "1000", "90", "0", "0", "180"}},  // forward and back
        {NecPatternCut{0.0, 5.0}, "RP", {"0", "1", "72", "1000", "90", "0", "0", "5"}},
        {NecPatternCut{25.0, 30.0}, "RP", {"0", "1", "12", "1000", "65", "0", "0", "30"}},
        {std::nullopt, "XQ", {"0"}},
    };
    for (const PatternCase& test : cases) {
        NecDesign design = sample_yagi();
        design.pattern = test.cut;
        const std::vector<DeckCard> cards = deck_cards(nec_deck(design));
        ASSERT_GE(cards.size(), 2U);
        // The card that starts the run is the last but one, just before EN. The size check above
        // keeps the subtraction from wrapping round.
        const DeckCard& run = cards[cards.size() - 2];
        EXPECT_EQ(run.mnemonic, test.mnemonic);
        EXPECT_EQ(run.fields, test.fields);
        EXPECT_EQ(cards.back().mnemonic, "EN");
    }
}

TEST(NecDeck, VerticalStandsOnTheGroundFedAtItsBase) {
    const std::vector<DeckCard> cards = deck_cards(nec_deck(sample_vertical()));
    const DeckCard wire = cards_named(cards, "GW").at(0);
    EXPECT_EQ(wire.fields[4], "0") << "the base at z = 0 joins the ground";
    EXPECT_EQ(cards_named(cards, "GE").at(0).fields, std::vector<std::string>{"1"});
    // Field 2 is the segment of the source, and segment 1 is the one at the wire's first end, here
    // the base.
    EXPECT_EQ(cards_named(cards, "EX").at(0).fields[2], "1");
}

TEST(NecDeck, KeepsEveryLineShortEnoughForNec2c) {
    // nec2c misreads lines of over 128 characters: a long comment then ends
    // the run, a long card shifts its fields.
    NecDesign design = sample_dipole();
    // The 100 y's have no space to break at, so they must be cut. A CM line of 80 bytes leaves 77
    // after "CM ", which gives lines of 77 and 23.
    design.title = std::string(70, 'x') + " " + std::string(100, 'y');
    // In the second note the micro sign takes bytes 77 and 78, so a plain cut after 77 bytes would
    // fall between them; the line has to end after the 76 w's.
    design.notes = {"a note\nwith a line break and a tab\tin it, and more words than one line holds: "
                    "lengths, radii, heights, frequencies and the ground",
                    std::string(76, 'w') + "\xC2\xB5H" + std::string(10, 'v')};
    design.wires = {{"far", {-1234.56789012, -1.23456789012e-5, 1.00000000012},
                     {1234.56789012, 1.23456789012e-5, 1.00000000012}, 0.00123456789012}};
    design.sweep = {1.8123456789, 0.0123456789, 3};
    const std::string deck = nec_deck(design);
    std::size_t start = 0;
    while (start < deck.size()) {
        const std::size_t end = deck.find('\n', start);
        ASSERT_NE(end, std::string::npos) << "every card ends with a line break";
        const std::string line = deck.substr(start, end - start);
        // Comment lines are held to 80 bytes and all other lines to 128. The size counts bytes, so
        // the micro sign counts as two.
        EXPECT_LE(line.size(), line.substr(0, 2) == "CM" ? 80U : 128U) << line;
        for (char character : line) EXPECT_NE(character, '\t') << line;
        start = end + 1;
    }
    const std::vector<DeckCard> comments = cards_named(deck_cards(deck), "CM");
    ASSERT_GE(comments.size(), 6U);
    EXPECT_EQ(comments[0].fields[0], std::string(70, 'x'));
    EXPECT_EQ(comments[1].fields[0], std::string(77, 'y'));
    EXPECT_EQ(comments[2].fields[0], std::string(23, 'y'));
    EXPECT_EQ(comments[3].fields[0].substr(0, 40), "a note with a line break and a tab in it");
    // A hard break never splits the two bytes of the micro sign.
    bool found = false;
    for (std::size_t at = 0; at + 1 < comments.size(); ++at) {
        // The line is found by its text, because its place depends on how many lines the note
        // before it fills.
        if (comments[at].fields[0] != std::string(76, 'w')) continue;
        found = true;
        EXPECT_EQ(comments[at + 1].fields[0], "\xC2\xB5H" + std::string(10, 'v'));
    }
    EXPECT_TRUE(found) << "the line of w's broken before the micro sign";
    const DeckCard wire = cards_named(deck_cards(deck), "GW").at(0);
    // Seven significant digits apply to each coordinate by itself: 1.00000000012 shrinks to plain
    // 1, and the small y keeps its exponent.
    EXPECT_EQ(wire.fields[2], "-1234.568");
    EXPECT_EQ(wire.fields[3], "-1.234568e-05");
    EXPECT_EQ(wire.fields[4], "1");
}

}  // namespace
