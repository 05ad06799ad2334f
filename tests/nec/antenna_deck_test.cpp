// The decks of the real designs: every antenna entry's answer, modelled
// with the default settings and written as cards, read back card by card.
// The wires must be the design's own stored figures in metres (to a
// micrometre), joined where they meet, fed where the design is fed,
// segmented within the guideline, over the ground asked for, with the
// conductor, loads, sweep and pattern cards the design needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/entries.h"
#include "model/antenna/antenna_model.h"
#include "model/antenna/model_settings.h"
#include "nec/nec_deck.h"
#include "nec/nec_test_files.h"
#include "shell/shown_figures.h"

namespace {

constexpr double kMetresPerFoot = 0.3048;
constexpr double kMetresPerInch = 0.0254;
constexpr double kLightMetresMegahertz = 299.792458;
// The deck writes 7 significant digits: the farthest ends (a 160 m Yagi's
// boom reaches 136 m) to within 50 micrometres each, so a length read back
// is within a tenth of a millimetre.
constexpr double kDeckResolution = 1e-4;
// Lengths computed in the model itself, not read back from a deck.
constexpr double kMicrometre = 1e-6;
// Where a figure is compared with another figure rather than with the wire
// drawn from it, both carry a float's rounding: 1e-7 of tens of metres.
constexpr double kBetweenFigures = 1e-5;

struct Point {
    double x, y, z;
};

Point operator-(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double distance(const Point& a, const Point& b) {
    const Point d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// One GW card read back: the tag, the segment count, the two ends as
// numbers and as the deck wrote them, and the radius.
struct DeckWire {
    int tag = 0;
    int segments = 0;
    Point from{}, to{};
    std::vector<std::string> from_text, to_text;
    double radius = 0;

    double length() const { return distance(from, to); }
    // The centre of a segment, counted from 1 at the `from` end.
    Point segment_centre(int segment) const {
        const double at = (segment - 0.5) / segments;
        return {from.x + (to.x - from.x) * at, from.y + (to.y - from.y) * at, from.z + (to.z - from.z) * at};
    }
};

DeckWire deck_wire(const DeckCard& card) {
    DeckWire wire;
    if (card.fields.size() != 9) {
        ADD_FAILURE() << "a GW card has 9 fields, this one " << card.fields.size();
        return wire;
    }
    wire.tag = std::stoi(card.fields[0]);
    wire.segments = std::stoi(card.fields[1]);
    wire.from = {card.number(2), card.number(3), card.number(4)};
    wire.to = {card.number(5), card.number(6), card.number(7)};
    wire.from_text.assign(card.fields.begin() + 2, card.fields.begin() + 5);
    wire.to_text.assign(card.fields.begin() + 5, card.fields.begin() + 8);
    wire.radius = card.number(8);
    return wire;
}

// A design's answer, its model and the deck of the model as designed,
// swept 5 % either side of the design frequency in 21 points.
struct ModelledDeck {
    FigureReport report;
    double mhz = 0;
    std::vector<DeckCard> cards;
    std::vector<DeckWire> wires;

    std::vector<DeckCard> named(std::string_view mnemonic) const { return cards_named(cards, mnemonic); }

    // A stored length figure in metres: feet x 0.3048, inches x 0.0254.
    double metres(std::string_view label) const {
        for (const Figure& figure : report.figures) {
            if (figure.label != label || !figure.value) continue;
            const double value = *figure.value;
            switch (figure.unit) {
                case Unit::feet:
                case Unit::feet_inches: return value * kMetresPerFoot;
                case Unit::inch_length:
                case Unit::inches: return value * kMetresPerInch;
                default: ADD_FAILURE() << label << " is not a length"; return 0;
            }
        }
        ADD_FAILURE() << "no figure " << label;
        return 0;
    }

    double value(std::string_view label) const {
        for (const Figure& figure : report.figures) {
            if (figure.label == label && figure.value) return *figure.value;
        }
        ADD_FAILURE() << "no figure " << label;
        return 0;
    }

    // The EX card's fields.
    std::vector<std::string> source() const {
        const std::vector<DeckCard> sources = named("EX");
        if (sources.size() != 1) {
            ADD_FAILURE() << sources.size() << " EX cards";
            return {};
        }
        return sources[0].fields;
    }
};

// The entry's answer, its figures labelled as the command line labels them.
FigureReport shown_answer(const Entry& entry, std::span<const GivenArgument> arguments) {
    FigureReport report = entry.answer(arguments);
    show_figures(entry, report);
    return report;
}

FigureReport shown_answer(const Entry& entry, const GivenArguments& given) { return shown_answer(entry, given.arguments); }

std::optional<ModelledDeck> modelled(const std::string& command, const std::vector<std::string>& arguments,
                                     const ModelSettings& settings = default_model_settings()) {
    const Entry* entry = find_entry(command);
    if (entry == nullptr) {
        ADD_FAILURE() << "no command " << command;
        return std::nullopt;
    }
    ModelledDeck deck;
    const GivenArguments texts = read_arguments(*entry, arguments);
    deck.report = shown_answer(*entry, texts);
    const std::optional<AntennaModel> model = antenna_model(*entry, texts.arguments, deck.report, settings);
    if (!model) {
        ADD_FAILURE() << command << " has no model";
        return std::nullopt;
    }
    deck.mhz = model->design_mhz;
    const NecSweep sweep{deck.mhz * 0.95, deck.mhz * 0.005, 21};
    std::string text;
    try {
        text = nec_deck(model->design(1.0, sweep));
    } catch (const NecDesignError& refused) {
        ADD_FAILURE() << command << ": " << refused.what();
        return std::nullopt;
    }
    deck.cards = deck_cards(text);
    for (const DeckCard& card : deck.named("GW")) deck.wires.push_back(deck_wire(card));
    return deck;
}

std::string joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) text += " " + argument;
    return text;
}

// Whether each wire's end is, as written, the next one's start: a closed
// loop of wires[first] to wires[first + count - 1].
void expect_closed_loop(const std::vector<DeckWire>& wires, std::size_t first, std::size_t count) {
    ASSERT_LE(first + count, wires.size());
    for (std::size_t side = 0; side < count; ++side) {
        const DeckWire& wire = wires[first + side];
        const DeckWire& next = wires[first + (side + 1) % count];
        EXPECT_EQ(wire.to_text, next.from_text) << "tag " << wire.tag << " ends where tag " << next.tag << " starts";
    }
}

// The one source, 1 V, on the tag's segment.
void expect_source(const ModelledDeck& deck, int tag, int segment) {
    EXPECT_EQ(deck.source(), (std::vector<std::string>{"0", std::to_string(tag), std::to_string(segment), "0", "1",
                                                        "0"}));
}

// ---------------------------------------------------------------------------
// What every antenna's deck has, by a table of designs.

struct Design {
    std::string command;
    std::vector<std::string> arguments;
    bool beam;
    double conductivity;  // S/m on every wire (LD 5)
};

const std::vector<Design>& designs() {
    constexpr double copper = 5.8e7;
    constexpr double aluminium = 2.5e7;  // the Yagi's tubing
    static const std::vector<Design> table = {
        {"dipole", {"1"}, false, copper},
        {"dipole", {"14.2"}, false, copper},
        {"dipole", {"2000"}, false, copper},
        {"double-zepp", {"1.8"}, false, copper},
        {"double-zepp", {"14.2"}, false, copper},
        {"extended-zepp", {"7.1"}, false, copper},
        {"extended-zepp", {"30"}, false, copper},
        {"loop", {"quad", "1"}, false, copper},
        {"loop", {"quad", "14.2"}, false, copper},
        {"loop", {"delta", "7.1"}, false, copper},
        {"loop", {"delta", "30"}, false, copper},
        {"wire-beam", {"3"}, true, copper},
        {"wire-beam", {"14.2"}, true, copper},
        {"yagi", {"1.8"}, true, aluminium},
        {"yagi", {"14.2"}, true, aluminium},
        {"yagi", {"144.2"}, true, aluminium},
        {"yagi", {"432"}, true, aluminium},
        {"yagi", {"1296"}, true, aluminium},
        {"cubical-quad", {"14.2", "0.2"}, true, copper},
        {"cubical-quad", {"28.5", "0.125"}, true, copper},
        {"cubical-quad", {"144.2", "0.2"}, true, copper},
        {"vertical", {"quarter", "1"}, false, copper},
        {"vertical", {"quarter", "7.1"}, false, copper},
        {"vertical", {"five-eighths", "14.2"}, false, copper},
        {"vertical", {"five-eighths", "29"}, false, copper},
        {"reduced-dipole", {"7.1", "50", "2", "8"}, false, copper},
        {"reduced-dipole", {"3.6", "90", "1.5", "4"}, false, copper},
        {"reduced-dipole", {"28.4", "30", "3", "10"}, false, copper},
    };
    return table;
}

TEST(AntennaDeck, EveryDesignHasTheCardsItNeeds) {
    for (const Design& design : designs()) {
        SCOPED_TRACE(design.command + joined(design.arguments));
        const std::optional<ModelledDeck> deck = modelled(design.command, design.arguments);
        if (!deck) continue;

        // Free space: GE 0 and no GN.
        const std::vector<DeckCard> ge = deck->named("GE");
        ASSERT_EQ(ge.size(), 1U);
        EXPECT_EQ(ge[0].fields, std::vector<std::string>{"0"});
        EXPECT_TRUE(deck->named("GN").empty());

        // The conductor on every segment, first of the loads.
        const std::vector<DeckCard> loads = deck->named("LD");
        ASSERT_FALSE(loads.empty());
        ASSERT_EQ(loads[0].fields.size(), 5U);
        EXPECT_EQ(loads[0].fields[0], "5");
        EXPECT_EQ(loads[0].fields[1], "0") << "every wire";
        EXPECT_EQ(loads[0].number(4), design.conductivity);

        // The sweep as given, then the pattern cut for a beam only.
        const std::vector<DeckCard> sweeps = deck->named("FR");
        ASSERT_EQ(sweeps.size(), 1U);
        const DeckCard& sweep = sweeps[0];
        ASSERT_EQ(sweep.fields.size(), 6U);
        EXPECT_EQ(sweep.fields[1], "21");
        // To the deck's 7 significant digits.
        EXPECT_NEAR(sweep.number(4), deck->mhz * 0.95, deck->mhz * 0.95 * 5e-7);
        EXPECT_NEAR(sweep.number(5), deck->mhz * 0.005, deck->mhz * 0.005 * 5e-7);
        EXPECT_EQ(deck->named("RP").size(), design.beam ? 1U : 0U);
        EXPECT_EQ(deck->named("XQ").size(), design.beam ? 0U : 1U);
        EXPECT_EQ(deck->cards.back().mnemonic, "EN");

        // The source on an existing segment of an existing wire.
        const std::vector<std::string> source = deck->source();
        ASSERT_EQ(source.size(), 6U);
        const int tag = std::stoi(source[1]);
        ASSERT_GE(tag, 1);
        ASSERT_LE(static_cast<std::size_t>(tag), deck->wires.size());
        EXPECT_GE(std::stoi(source[2]), 1);
        EXPECT_LE(std::stoi(source[2]), deck->wires[tag - 1].segments);

        // The guideline's limits, at the design frequency: no segment
        // longer than a tenth of the wavelength or shorter than 4 radii,
        // and an odd count so every wire has a middle segment.
        const double wavelength = kLightMetresMegahertz / deck->mhz;
        for (std::size_t at = 0; at < deck->wires.size(); ++at) {
            const DeckWire& wire = deck->wires[at];
            SCOPED_TRACE("tag " + std::to_string(wire.tag));
            EXPECT_EQ(wire.tag, static_cast<int>(at) + 1);
            ASSERT_GT(wire.segments, 0);
            EXPECT_EQ(wire.segments % 2, 1);
            const double segment = wire.length() / wire.segments;
            EXPECT_LE(segment, wavelength / 10);
            EXPECT_GE(segment, 4 * wire.radius);
        }
    }
}

// ---------------------------------------------------------------------------
// Each design's wires against its own figures.

// The dipole and both zepps: one wire of the total length along y,
// mirrored about the centre and fed in its middle segment.
TEST(AntennaDeck, DipoleFamilyIsOneCentreFedWireOfTheTotalLength) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"dipole", "1"},        {"dipole", "3.7"},    {"dipole", "14.2"},         {"dipole", "146"},
        {"dipole", "2000"},     {"double-zepp", "1.8"}, {"double-zepp", "14.2"}, {"extended-zepp", "7.1"},
        {"extended-zepp", "30"},
    };
    for (const auto& [command, frequency] : cases) {
        SCOPED_TRACE(command + " " + frequency);
        const std::optional<ModelledDeck> deck = modelled(command, {frequency});
        if (!deck) continue;
        ASSERT_EQ(deck->wires.size(), 1U);
        const DeckWire& wire = deck->wires[0];
        EXPECT_NEAR(wire.length(), deck->metres("TOTAL LENGTH"), kDeckResolution);
        // Each half is a leg: A-LEG and B-LEG are half the total.
        EXPECT_NEAR(wire.length() / 2, deck->metres("A-LEG"), kBetweenFigures);
        EXPECT_NEAR(wire.length() / 2, deck->metres("B-LEG"), kBetweenFigures);
        // The ends mirror about the centre, as written.
        EXPECT_EQ(wire.from_text[0], wire.to_text[0]);
        EXPECT_EQ(wire.from_text[2], wire.to_text[2]);
        EXPECT_EQ(wire.from_text[1], "-" + wire.to_text[1]);
        EXPECT_EQ(wire.from.x, 0.0);
        // Fed in the middle segment of an odd count, at the centre.
        ASSERT_EQ(wire.segments % 2, 1);
        expect_source(*deck, 1, (wire.segments + 1) / 2);
        EXPECT_NEAR(wire.segment_centre((wire.segments + 1) / 2).y, 0.0, kDeckResolution);
        EXPECT_NEAR(wire.radius, 1.628e-3 / 2, 1e-9) << "#14 wire";
    }
}

// The quad: a square of four sides of A-LEG in the vertical y-z plane,
// closed, standing on its bottom side, which is fed in its middle.
TEST(AntennaDeck, QuadLoopIsAClosedSquareFedAtTheMiddleOfItsBottom) {
    for (const char* frequency : {"1", "3.6", "14.2", "30"}) {
        SCOPED_TRACE(frequency);
        const std::optional<ModelledDeck> deck = modelled("loop", {"quad", frequency});
        if (!deck) continue;
        ASSERT_EQ(deck->wires.size(), 4U);
        const double side = deck->metres("A-LEG");
        double perimeter = 0;
        for (const DeckWire& wire : deck->wires) {
            EXPECT_NEAR(wire.length(), side, kDeckResolution) << "tag " << wire.tag;
            EXPECT_EQ(wire.from.x, 0.0);
            EXPECT_EQ(wire.to.x, 0.0);
            perimeter += wire.length();
        }
        expect_closed_loop(deck->wires, 0, 4);
        EXPECT_NEAR(perimeter, deck->metres("TOTAL LENGTH"), kBetweenFigures);
        // Tag 1 is the bottom side: level, below every other end.
        const DeckWire& bottom = deck->wires[0];
        EXPECT_EQ(bottom.from_text[2], bottom.to_text[2]);
        for (const DeckWire& wire : deck->wires) {
            EXPECT_GE(wire.from.z, bottom.from.z);
            EXPECT_GE(wire.to.z, bottom.from.z);
        }
        EXPECT_NEAR(deck->wires[2].from.z - bottom.from.z, side, kDeckResolution) << "the top a side above";
        expect_source(*deck, 1, (bottom.segments + 1) / 2);
        EXPECT_NEAR(bottom.segment_centre((bottom.segments + 1) / 2).y, 0.0, kDeckResolution);
    }
}

// The delta: the wire of LENGTH OF LEGS 1,2,3 times three, closed, standing
// on its point with the level leg at the top, fed symmetrically at the
// point: a feed wire of one segment across the point, centred on it, its
// ends joined by the two sides, which are half a feed segment short of a
// leg each, so the loop keeps the wire length. The segments beside the
// feed are about its length (neighbours within 2:1).
TEST(AntennaDeck, DeltaLoopIsAClosedTriangleFedSymmetricallyAtItsPoint) {
    for (const char* frequency : {"1", "7.1", "14.2", "30"}) {
        SCOPED_TRACE(frequency);
        const std::optional<ModelledDeck> deck = modelled("loop", {"delta", frequency});
        if (!deck) continue;
        ASSERT_EQ(deck->wires.size(), 4U);
        const double leg = deck->metres("LENGTH OF LEGS 1,2,3");
        const DeckWire& feed = deck->wires[0];
        const DeckWire& right = deck->wires[1];
        const DeckWire& top = deck->wires[2];
        const DeckWire& left = deck->wires[3];
        expect_closed_loop(deck->wires, 0, 4);
        double perimeter = 0;
        for (const DeckWire& wire : deck->wires) perimeter += wire.length();
        EXPECT_NEAR(perimeter, deck->metres("THE LENGTH OF THE WIRE NEEDED IS"), kBetweenFigures);
        EXPECT_NEAR(top.length(), leg, kDeckResolution);
        EXPECT_NEAR(right.length(), leg - feed.length() / 2, kDeckResolution);
        EXPECT_NEAR(left.length(), right.length(), kDeckResolution);

        // The feed: one level segment, centred on the point below the top's
        // middle, short against the loop.
        ASSERT_EQ(feed.segments, 1);
        EXPECT_EQ(feed.from_text[2], feed.to_text[2]);
        EXPECT_NEAR(feed.from.y, -feed.to.y, kDeckResolution);
        EXPECT_NEAR((top.from.y + top.to.y) / 2, 0.0, kDeckResolution);
        EXPECT_LT(feed.length(), leg / 10);
        EXPECT_EQ(top.from_text[2], top.to_text[2]);
        EXPECT_GT(top.from.z, feed.from.z);
        for (const DeckWire* side : {&right, &left}) {
            const double ratio = side->length() / side->segments / feed.length();
            EXPECT_GT(ratio, 0.5) << "tag " << side->tag;
            EXPECT_LT(ratio, 2.0) << "tag " << side->tag;
        }
        expect_source(*deck, 1, 1);
    }
}

// The wire beam: a driven element of both legs and a director ahead of it
// (+x) by the spacing, both centred; fed at the driven element's centre.
TEST(AntennaDeck, WireBeamHasItsTwoElementsAtTheirSpacing) {
    for (const char* frequency : {"3", "7.1", "14.2", "30"}) {
        SCOPED_TRACE(frequency);
        const std::optional<ModelledDeck> deck = modelled("wire-beam", {frequency});
        if (!deck) continue;
        ASSERT_EQ(deck->wires.size(), 2U);
        const DeckWire& driven = deck->wires[0];
        const DeckWire& director = deck->wires[1];
        EXPECT_NEAR(driven.length(), 2 * deck->metres("THE LENGTH OF LEG-A IS"), kDeckResolution);
        EXPECT_NEAR(driven.length(), 2 * deck->metres("THE LENGTH OF LEG-B IS"), kDeckResolution);
        EXPECT_NEAR(director.length(), deck->metres("THE LENGTH OF THE DIRECTOR IS"), kDeckResolution);
        EXPECT_NEAR(director.from.x - driven.from.x, deck->metres("THE SPACEING BETWEEN ELEMENTS IS"), kDeckResolution);
        for (const DeckWire* wire : {&driven, &director}) {
            EXPECT_EQ(wire->from_text[1], "-" + wire->to_text[1]) << "centred, tag " << wire->tag;
            EXPECT_EQ(wire->from.x, wire->to.x);
            EXPECT_EQ(wire->from.z, wire->to.z);
        }
        expect_source(*deck, 1, (driven.segments + 1) / 2);
    }
}

// The Yagi: five elements along y, reflector first at the back, each the
// next spacing further along +x; fed at the driven element's centre; the
// tubing's size by the band.
TEST(AntennaDeck, YagiHasItsFiveElementsAtTheirSpacings) {
    struct YagiCase {
        const char* frequency;
        double tube_inches;  // across
    };
    const YagiCase cases[] = {{"1.8", 1.0},    {"14.2", 1.0},     {"49.9", 1.0},    {"50", 0.375},
                              {"144.2", 0.375}, {"300", 0.375},   {"432", 0.1875}, {"1296", 0.1875}};
    const char* elements[] = {"REF (ft, in)", "DIV (ft, in)", "D/1 (ft, in)", "D/2 (ft, in)", "D/3 (ft, in)"};
    const char* spacings[] = {"SP1 (ft, in)", "SP2 (ft, in)", "SP3 (ft, in)", "SP4 (ft, in)"};
    for (const YagiCase& test : cases) {
        SCOPED_TRACE(test.frequency);
        const std::optional<ModelledDeck> deck = modelled("yagi", {test.frequency});
        if (!deck) continue;
        ASSERT_EQ(deck->wires.size(), 5U);
        for (std::size_t at = 0; at < 5; ++at) {
            const DeckWire& wire = deck->wires[at];
            EXPECT_NEAR(wire.length(), deck->metres(elements[at]), kDeckResolution) << elements[at];
            EXPECT_EQ(wire.from_text[1], "-" + wire.to_text[1]) << "centred: " << elements[at];
            EXPECT_EQ(wire.from.x, wire.to.x);
            EXPECT_NEAR(wire.radius, test.tube_inches / 2 * kMetresPerInch, 1e-12);
            if (at > 0) {
                EXPECT_NEAR(wire.from.x - deck->wires[at - 1].from.x, deck->metres(spacings[at - 1]), kDeckResolution)
                    << spacings[at - 1];
            }
        }
        // The boom: the four spacings and a foot.
        EXPECT_NEAR(deck->wires[4].from.x - deck->wires[0].from.x + kMetresPerFoot,
                    deck->metres("OVERALL BOOM LENGTH IS (ft, in)"), kDeckResolution);
        expect_source(*deck, 2, (deck->wires[1].segments + 1) / 2);
    }
}

// The cubical quad: the driven loop (tags 1 to 4) and the reflector loop
// behind it (tags 5 to 8) by the spacing, each a closed square of its wire
// length, sharing their centre; fed at the driven loop's bottom middle.
// The drill holes are where the spreaders meet each loop's corners.
TEST(AntennaDeck, CubicalQuadHasTwoClosedLoopsAtTheirSpacing) {
    const std::vector<std::vector<std::string>> cases = {
        {"7.1", "0.15"}, {"14.2", "0.2"}, {"28.5", "0.125"}, {"50", "0.1"}, {"144.2", "0.2"}, {"432", "0.25"}};
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(joined(arguments));
        const std::optional<ModelledDeck> deck = modelled("cubical-quad", arguments);
        if (!deck) continue;
        ASSERT_EQ(deck->wires.size(), 8U);
        struct Loop {
            std::size_t first;
            const char* wire_label;
            const char* drill_label;
        };
        const Loop loops[] = {{0, "WIRE LENGTH FOR DRIVEN ELEMENT", "DRILL HOLE IN DRIVEN ELEMENT AT"},
                              {4, "WIRE LENGTH FOR REFLECTOR", "DRILL HOLE IN REFLECTOR ELEMENT AT"}};
        Point centres[2]{};
        for (std::size_t index = 0; index < 2; ++index) {
            const Loop& loop = loops[index];
            SCOPED_TRACE(loop.wire_label);
            expect_closed_loop(deck->wires, loop.first, 4);
            double perimeter = 0;
            for (std::size_t side = 0; side < 4; ++side) {
                const DeckWire& wire = deck->wires[loop.first + side];
                EXPECT_NEAR(wire.length(), deck->metres(loop.wire_label) / 4, kDeckResolution);
                EXPECT_EQ(wire.from.x, deck->wires[loop.first].from.x) << "one plane";
                perimeter += wire.length();
            }
            EXPECT_NEAR(perimeter, deck->metres(loop.wire_label), kDeckResolution);
            const Point& a = deck->wires[loop.first].from;
            const Point& c = deck->wires[loop.first + 2].from;
            centres[index] = {(a.x + c.x) / 2, (a.y + c.y) / 2, (a.z + c.z) / 2};
            EXPECT_NEAR(distance(centres[index], a), deck->metres(loop.drill_label), kBetweenFigures);
        }
        EXPECT_NEAR(centres[0].x - centres[1].x, deck->metres("SPACING IN WAVELENGTH"), kDeckResolution)
            << "the reflector behind the driven loop";
        EXPECT_NEAR(centres[0].y, centres[1].y, kDeckResolution);
        EXPECT_NEAR(centres[0].z, centres[1].z, kDeckResolution);
        // The spacing figure is the spacing asked for, in wavelengths.
        EXPECT_NEAR(deck->metres("SPACING IN WAVELENGTH") / (kLightMetresMegahertz / deck->mhz),
                    std::stod(arguments[1]), 0.03 * std::stod(arguments[1]))
            << "984 or 1005 feet x MHz stand for the wavelength";
        const DeckWire& bottom = deck->wires[0];
        EXPECT_EQ(bottom.from_text[2], bottom.to_text[2]) << "tag 1 is level";
        EXPECT_LT(bottom.from.z, centres[0].z) << "and the bottom side";
        expect_source(*deck, 1, (bottom.segments + 1) / 2);
    }
}

// The verticals in free space: the radiator up from its base, fed there,
// and four level radials from the same point, a quarter turn apart.
TEST(AntennaDeck, VerticalStandsOnFourRadialsFedAtItsBase) {
    const std::vector<std::vector<std::string>> cases = {{"quarter", "1"},        {"quarter", "7.1"},
                                                         {"quarter", "30"},       {"five-eighths", "3.6"},
                                                         {"five-eighths", "14.2"}, {"five-eighths", "29"}};
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(joined(arguments));
        const std::optional<ModelledDeck> deck = modelled("vertical", arguments);
        if (!deck) continue;
        ASSERT_EQ(deck->wires.size(), 5U);
        const DeckWire& radiator = deck->wires[0];
        EXPECT_NEAR(radiator.length(), deck->metres("VERTICAL ANTENNA HEIGHT"), kDeckResolution);
        EXPECT_EQ(radiator.from.x, radiator.to.x);
        EXPECT_EQ(radiator.from.y, radiator.to.y);
        EXPECT_GT(radiator.to.z, radiator.from.z) << "up from its base";
        Point sum{0, 0, 0};
        for (std::size_t at = 1; at < 5; ++at) {
            const DeckWire& radial = deck->wires[at];
            SCOPED_TRACE("radial " + std::to_string(at));
            EXPECT_NEAR(radial.length(), deck->metres("LENGTH OF RADIAL"), kDeckResolution);
            EXPECT_EQ(radial.from_text, radiator.from_text) << "from the radiator's base";
            EXPECT_EQ(radial.to.z, radial.from.z) << "level";
            const Point out = radial.to - radial.from;
            const Point next = deck->wires[at % 4 + 1].to - deck->wires[at % 4 + 1].from;
            EXPECT_NEAR(out.x * next.x + out.y * next.y, 0.0, kDeckResolution) << "a quarter turn from the next";
            sum = {sum.x + out.x, sum.y + out.y, 0};
        }
        EXPECT_NEAR(sum.x, 0.0, kDeckResolution);
        EXPECT_NEAR(sum.y, 0.0, kDeckResolution);
        expect_source(*deck, 1, 1);
    }
}

// The reduced dipole: the inner legs (2 x B, to the coils' centres) as one
// wire fed in its middle, each coil on a wire of one segment of its own
// centred where its inner leg meets its outer leg, and the outer legs (A)
// running outward from the coils; the segments beside a coil about its
// length. The coil modelled is the one the screen has the builder wind:
// its turns over the coil length on its diameter, by Wheeler's formula,
// with its loss at the coils' Q in series.
TEST(AntennaDeck, ReducedDipoleHasItsCoilsOnTheirOwnSegmentsWhereTheLegsMeet) {
    const std::vector<std::vector<std::string>> cases = {
        {"7.1", "50", "2", "8"}, {"3.6", "90", "1.5", "4"}, {"14.2", "70", "2.5", "6"}, {"28.4", "30", "3", "10"}};
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(joined(arguments));
        const std::optional<ModelledDeck> deck = modelled("reduced-dipole", arguments);
        if (!deck) continue;
        ASSERT_EQ(deck->wires.size(), 5U);
        const DeckWire& left = deck->wires[0];
        const DeckWire& left_coil = deck->wires[1];
        const DeckWire& inner = deck->wires[2];
        const DeckWire& right_coil = deck->wires[3];
        const DeckWire& right = deck->wires[4];
        const double a = deck->metres("Antenna Legs -A- are");
        const double b = deck->metres("Antenna legs -B- are");
        for (const DeckWire* coil : {&left_coil, &right_coil}) {
            SCOPED_TRACE("tag " + std::to_string(coil->tag));
            ASSERT_EQ(coil->segments, 1);
            EXPECT_NEAR(std::abs(coil->segment_centre(1).y), b, kDeckResolution) << "centred on the junction";
            EXPECT_LT(coil->length(), b / 4);
            for (const DeckWire* leg : {&left, &inner, &right}) {
                const double ratio = leg->length() / leg->segments / coil->length();
                EXPECT_GT(ratio, 0.5) << "tag " << leg->tag;
                EXPECT_LT(ratio, 2.0) << "tag " << leg->tag;
            }
        }
        const double half_coil = left_coil.length() / 2;
        EXPECT_NEAR(left.length(), a - half_coil, kDeckResolution);
        EXPECT_NEAR(right.length(), a - half_coil, kDeckResolution);
        EXPECT_NEAR(inner.length(), 2 * (b - half_coil), kDeckResolution);
        double total = 0;
        for (const DeckWire& wire : deck->wires) total += wire.length();
        EXPECT_NEAR(total, deck->metres("The Reduced Length is"), kBetweenFigures);
        // Joined where the coils are, and mirrored.
        EXPECT_EQ(left_coil.from_text, inner.from_text);
        EXPECT_EQ(left_coil.to_text, left.from_text);
        EXPECT_EQ(right_coil.from_text, inner.to_text);
        EXPECT_EQ(right_coil.to_text, right.from_text);
        EXPECT_EQ(left.to_text[1], "-" + right.to_text[1]);
        EXPECT_EQ(inner.from_text[1], "-" + inner.to_text[1]);
        EXPECT_GT(std::abs(left.to.y), std::abs(left.from.y)) << "the outer legs run outward";

        const std::vector<DeckCard> loads = deck->named("LD");
        ASSERT_EQ(loads.size(), 3U) << "the conductor and two coils";
        const double inches = deck->value("The Coil Length is");
        const double turns = deck->value("The Number of Turns Used is");
        const double diameter = deck->value("The Coil Diameter is");
        const double henries = diameter * diameter * turns * turns / (18 * diameter + 40 * inches) * 1e-6;
        const double loss = 2 * std::acos(-1.0) * deck->mhz * 1e6 * henries / 200;
        for (std::size_t coil = 0; coil < 2; ++coil) {
            const std::vector<std::string>& fields = loads[1 + coil].fields;
            ASSERT_EQ(fields.size(), 7U);
            const std::string tag = coil == 0 ? "2" : "4";
            EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.begin() + 4),
                      (std::vector<std::string>{"0", tag, "1", "1"}));
            EXPECT_NEAR(std::stod(fields[4]), loss, loss * 1e-5) << "series R of coil " << coil + 1;
            EXPECT_NEAR(std::stod(fields[5]), henries, henries * 1e-5) << "series L of coil " << coil + 1;
            EXPECT_EQ(fields[6], "0");
        }
        expect_source(*deck, 3, (inner.segments + 1) / 2);
    }
}

// The coils' figures: designed and as wound, their loss at the Q given; a
// coil longer than half the inner leg it ends gets a note.
TEST(AntennaDeck, ReducedDipoleCoilsAsWoundAndTheirNotes) {
    struct Case {
        std::vector<std::string> arguments;
        double q;
        double designed_uh, wound_uh;
        bool long_coil;
    };
    const std::vector<Case> cases = {
        {{"14.2", "50", "2", "8"}, 200, 8.97, 7.07, false},
        {{"14.2", "50", "2", "8"}, 50, 8.97, 7.07, false},
        {{"28.4", "50", "2", "8"}, 200, 4.49, 2.62, false},
        {{"3.6", "30", "1.5", "4"}, 200, 66.4, 75.95, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(joined(test.arguments) + " Q " + std::to_string(test.q));
        ModelSettings settings = default_model_settings();
        settings.coil_q = test.q;
        const Entry& entry = *find_entry("reduced-dipole");
        const std::vector<GivenArgument> texts = read_arguments(entry, test.arguments).arguments;
        const std::optional<AntennaModel> model = antenna_model(entry, texts, shown_answer(entry, texts), settings);
        ASSERT_TRUE(model.has_value());
        ASSERT_TRUE(model->coil.has_value());
        EXPECT_NEAR(model->coil->designed_uh, test.designed_uh, 0.01 * test.designed_uh);
        EXPECT_NEAR(model->coil->wound_uh, test.wound_uh, 0.01);
        EXPECT_NEAR(model->coil->loss_ohm, 2 * std::acos(-1.0) * model->design_mhz * model->coil->wound_uh / test.q,
                    1e-9);
        EXPECT_EQ(model->length_notes.size(), test.long_coil ? 1U : 0U);
        if (test.long_coil && !model->length_notes.empty()) {
            const std::string note = imperial_note_text(model->length_notes[0]);
            EXPECT_NE(note.find("longer than half the inner leg"), std::string::npos) << note;
        }
        // The figures cut one at a time: the turns, then the outer legs.
        ASSERT_EQ(model->variables.size(), 2U);
        EXPECT_EQ(model->variables[0].figure.label, "The Number of Turns Used is");
        EXPECT_EQ(model->variables[1].figure.label, "Antenna Legs -A- are");
        EXPECT_TRUE(model->lengths.empty()) << "no rescaling of the whole";
    }
}

// ---------------------------------------------------------------------------
// The grounds.

struct GroundCase {
    NecGround ground;
    std::string ge;
    std::vector<std::string> gn;  // empty: no GN card
};

const GroundCase kGrounds[] = {
    {NecGround::free_space, "0", {}},
    {NecGround::perfect, "1", {"1"}},
    {NecGround::average, "1", {"2", "0", "0", "0", "13", "0.005"}},
};

void expect_ground_cards(const ModelledDeck& deck, const GroundCase& ground) {
    const std::vector<DeckCard> ge = deck.named("GE");
    ASSERT_EQ(ge.size(), 1U);
    EXPECT_EQ(ge[0].fields, std::vector<std::string>{ground.ge});
    const std::vector<DeckCard> gn = deck.named("GN");
    if (ground.gn.empty()) {
        EXPECT_TRUE(gn.empty());
    } else {
        ASSERT_EQ(gn.size(), 1U);
        EXPECT_EQ(gn[0].fields, ground.gn);
    }
}

// A horizontal design over a ground hangs half a wave up when no height is
// given, but no higher than 15 m (on 40 m, 15 m against 21.1 m), and every
// wire stays clear of the ground.
TEST(AntennaDeck, EachGroundHasItsCardsAndTheWiresHangOverIt) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"dipole", {"14.2"}}, {"loop", {"quad", "7.1"}}, {"yagi", {"14.2"}}, {"cubical-quad", {"14.2", "0.2"}},
        {"reduced-dipole", {"7.1", "50", "2", "8"}}};
    for (const GroundCase& ground : kGrounds) {
        ModelSettings settings = default_model_settings();
        settings.ground = ground.ground;
        for (const auto& [command, arguments] : cases) {
            SCOPED_TRACE(ground_text(ground.ground) + ", " + command + joined(arguments));
            const std::optional<ModelledDeck> deck = modelled(command, arguments, settings);
            if (!deck) continue;
            expect_ground_cards(*deck, ground);
            double lowest = deck->wires.at(0).from.z;
            for (const DeckWire& wire : deck->wires) lowest = std::min({lowest, wire.from.z, wire.to.z});
            const double expected =
                ground.ground == NecGround::free_space ? 0.0 : std::min(kLightMetresMegahertz / deck->mhz / 2, 15.0);
            EXPECT_NEAR(lowest, expected, kDeckResolution);
        }
    }
}

// A vertical on the perfect ground is a monopole from z = 0 without radials;
// over a real ground it stands a tenth of a wave up on its radials.
TEST(AntennaDeck, VerticalOverEachGround) {
    for (const GroundCase& ground : kGrounds) {
        ModelSettings settings = default_model_settings();
        settings.ground = ground.ground;
        SCOPED_TRACE(ground_text(ground.ground));
        const std::optional<ModelledDeck> deck = modelled("vertical", {"quarter", "7.1"}, settings);
        if (!deck) continue;
        expect_ground_cards(*deck, ground);
        const double wavelength = kLightMetresMegahertz / 7.1;
        const double base = ground.ground == NecGround::average ? wavelength / 10 : 0.0;
        ASSERT_EQ(deck->wires.size(), ground.ground == NecGround::perfect ? 1U : 5U);
        EXPECT_NEAR(deck->wires[0].from.z, base, kDeckResolution);
        EXPECT_NEAR(deck->wires[0].length(), deck->metres("VERTICAL ANTENNA HEIGHT"), kDeckResolution);
        for (const DeckWire& wire : deck->wires) {
            EXPECT_NEAR(wire.from.z, base, kDeckResolution) << "tag " << wire.tag;
        }
        expect_source(*deck, 1, 1);
    }
}

// ---------------------------------------------------------------------------
// The model is made from the design's numbers, never from its screen texts.

// A copy of the answer with every figure's label and every text of it
// renamed: what a corrected caption spelling would do.
FigureReport renamed(const FigureReport& report) {
    FigureReport copy = report;
    for (std::size_t at = 0; at < copy.figures.size(); ++at) {
        copy.figures[at].label = "renamed figure " + std::to_string(at);
        for (FigurePart& part : copy.figures[at].parts) part.text = "renamed text";
        copy.figures[at].shown = "renamed text";
    }
    return copy;
}

// Renaming every figure leaves the model as it was: the same kind, height
// and conductor, the same deck as designed and rescaled, and the same
// lengths to cut, now carrying the renamed labels of their figures. Over
// free space and the perfect ground, which take the vertical's two shapes.
TEST(AntennaDeck, RenamingEveryFigureLeavesTheModelAsItWas) {
    ModelSettings perfect = default_model_settings();
    perfect.ground = NecGround::perfect;
    for (const ModelSettings& settings : {default_model_settings(), perfect}) {
        for (const Design& design : designs()) {
            SCOPED_TRACE(design.command + joined(design.arguments) + ", " + ground_text(settings.ground));
            const Entry& entry = *find_entry(design.command);
            const GivenArguments texts = read_arguments(entry, design.arguments);
            const FigureReport report = shown_answer(entry, texts);
            const FigureReport renamed_report = renamed(report);
            const std::optional<AntennaModel> model = antenna_model(entry, texts.arguments, report, settings);
            const std::optional<AntennaModel> again = antenna_model(entry, texts.arguments, renamed_report, settings);
            ASSERT_TRUE(model.has_value());
            ASSERT_TRUE(again.has_value());
            EXPECT_EQ(again->kind, model->kind);
            EXPECT_EQ(again->design_mhz, model->design_mhz);
            EXPECT_EQ(again->height_m, model->height_m);
            EXPECT_EQ(metric_conductor_text(again->conductor_parts), metric_conductor_text(model->conductor_parts));
            const NecSweep sweep{model->design_mhz * 0.95, model->design_mhz * 0.005, 21};
            for (const double scale : {1.0, 1.037}) {
                EXPECT_EQ(nec_deck(again->design(scale, sweep)), nec_deck(model->design(scale, sweep))) << scale;
            }
            ASSERT_EQ(again->lengths.size(), model->lengths.size());
            ASSERT_EQ(again->length_figures, model->length_figures);
            for (std::size_t at = 0; at < again->lengths.size(); ++at) {
                EXPECT_EQ(again->lengths[at].label, renamed_report.figures[again->length_figures[at]].label);
                EXPECT_EQ(again->lengths[at].value, model->lengths[at].value);
                EXPECT_EQ(again->lengths[at].unit, model->lengths[at].unit);
            }
        }
    }
}

// The lengths a rescaling changes are these figures of each design, in this
// order; a beam's driven element alone (the quad's driven loop with its
// drill hole and spreader); a vertical over radials is cut by a search of
// its own, its radiator over quarter-wave radials (none here); a vertical on the perfect ground has no radials to cut, and a
// five-eighths wave, modelled bare for its coil, none at all.
TEST(AntennaDeck, TheLengthsToCutAreTheDesignsLengthFigures) {
    struct Case {
        std::string command;
        std::vector<std::string> arguments;
        NecGround ground;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        {"dipole", {"14.2"}, NecGround::free_space, {"A-LEG", "B-LEG", "TOTAL LENGTH"}},
        {"double-zepp", {"14.2"}, NecGround::free_space, {"A-LEG", "B-LEG", "TOTAL LENGTH"}},
        {"extended-zepp", {"14.2"}, NecGround::free_space, {"A-LEG", "B-LEG", "TOTAL LENGTH"}},
        {"loop", {"quad", "14.2"}, NecGround::free_space, {"A-LEG", "B-LEG", "TOTAL LENGTH"}},
        {"loop", {"delta", "14.2"}, NecGround::free_space,
         {"LENGTH OF LEGS 1,2,3", "THE LENGTH OF THE WIRE NEEDED IS"}},
        {"wire-beam", {"14.2"}, NecGround::free_space, {"THE LENGTH OF LEG-A IS", "THE LENGTH OF LEG-B IS"}},
        {"yagi", {"14.2"}, NecGround::free_space, {"DIV (ft, in)"}},
        {"cubical-quad", {"14.2", "0.2"}, NecGround::free_space,
         {"DRIVEN ELEMENT LENGTH OF SPREADER V/H (ft, in)", "WIRE LENGTH FOR DRIVEN ELEMENT",
          "DRILL HOLE IN DRIVEN ELEMENT AT"}},
        {"vertical", {"quarter", "7.1"}, NecGround::average, {}},
        {"vertical", {"quarter", "7.1"}, NecGround::perfect, {"VERTICAL ANTENNA HEIGHT"}},
        {"vertical", {"five-eighths", "7.1"}, NecGround::average, {}},
        {"reduced-dipole", {"7.1", "50", "2", "8"}, NecGround::free_space, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.command + joined(test.arguments) + ", " + ground_text(test.ground));
        ModelSettings settings = default_model_settings();
        settings.ground = test.ground;
        const Entry& entry = *find_entry(test.command);
        const GivenArguments texts = read_arguments(entry, test.arguments);
        const FigureReport report = shown_answer(entry, texts);
        const std::optional<AntennaModel> model = antenna_model(entry, texts.arguments, report, settings);
        ASSERT_TRUE(model.has_value());
        std::vector<std::string> labels;
        for (const Figure& length : model->lengths) {
            labels.push_back(length.label);
            EXPECT_TRUE(is_length(length.unit)) << length.label;
        }
        EXPECT_EQ(labels, test.labels);
    }
}

// Every antenna entry has a model and no tool has one.
TEST(AntennaDeck, OnlyTheAntennasHaveModels) {
    for (const Entry* entry : all_entries()) {
        SCOPED_TRACE(entry->command);
        EXPECT_EQ(entry->model != nullptr, entry->kind == EntryKind::antenna);
        if (entry->kind == EntryKind::tool) {
            EXPECT_FALSE(antenna_model(*entry, {}, FigureReport{}, default_model_settings()).has_value());
        }
    }
}

// The line the SWR is reckoned on: the cubical quad's screen draws a 70-ohm
// feed, so it is modelled on 70 ohms unless --z0 says otherwise; a design
// that names no feed stays on the settings' line.
TEST(AntennaDeck, TheSwrLineFollowsTheDesignsFeedUnlessGiven) {
    struct Case {
        std::string command;
        std::vector<std::string> arguments;
        std::optional<std::string> z0;
        double z0_ohm;
    };
    const std::vector<Case> cases = {
        {"cubical-quad", {"14.2", "0.2"}, std::nullopt, 70},
        {"cubical-quad", {"14.2", "0.2"}, "50", 50},
        {"cubical-quad", {"14.2", "0.2"}, "70", 70},
        {"dipole", {"14.2"}, std::nullopt, 50},
        {"dipole", {"14.2"}, "75", 75},
        {"wire-beam", {"14.2"}, std::nullopt, 50},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.command + " --z0=" + test.z0.value_or("(none)"));
        ModelOptionTexts options;
        options.z0 = test.z0;
        std::string error;
        const ModelSettings given = read_model_settings(options, error);
        ASSERT_EQ(error, "");
        EXPECT_EQ(given.z0_given, test.z0.has_value());
        const Entry& entry = *find_entry(test.command);
        const std::vector<GivenArgument> texts = read_arguments(entry, test.arguments).arguments;
        const std::optional<AntennaModel> model = antenna_model(entry, texts, shown_answer(entry, texts), given);
        ASSERT_TRUE(model.has_value());
        EXPECT_DOUBLE_EQ(settings_for(*model, given).z0_ohm, test.z0_ohm);
    }
}

// A beam's trim: rescaled, its driven element alone changes, by the scale;
// every parasitic element stays where and as long as designed. The quad's
// driven corners stay in its drill holes, and the holes on the spreaders.
TEST(AntennaDeck, BeamsTrimTheirDrivenElementAlone) {
    struct Case {
        std::string command;
        std::vector<std::string> arguments;
        std::vector<std::size_t> driven;  // the driven element's wires
    };
    const std::vector<Case> cases = {
        {"wire-beam", {"14.2"}, {0}},
        {"yagi", {"14.2"}, {1}},
        {"yagi", {"432"}, {1}},
        {"cubical-quad", {"14.2", "0.2"}, {0, 1, 2, 3}},
        {"cubical-quad", {"144.2", "0.125"}, {0, 1, 2, 3}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.command + joined(test.arguments));
        const Entry& entry = *find_entry(test.command);
        const std::vector<GivenArgument> texts = read_arguments(entry, test.arguments).arguments;
        const FigureReport report = shown_answer(entry, texts);
        const std::optional<AntennaModel> model = antenna_model(entry, texts, report, default_model_settings());
        ASSERT_TRUE(model.has_value());
        const NecSweep sweep{model->design_mhz, 0, 1};
        for (const double scale : {0.96, 1.04}) {
            SCOPED_TRACE(scale);
            const NecDesign designed = model->design(1.0, sweep);
            const NecDesign trimmed = model->design(scale, sweep);
            ASSERT_EQ(trimmed.wires.size(), designed.wires.size());
            for (std::size_t at = 0; at < designed.wires.size(); ++at) {
                const NecWire& before = designed.wires[at];
                const NecWire& after = trimmed.wires[at];
                const auto length = [](const NecWire& wire) {
                    return distance({wire.from.x, wire.from.y, wire.from.z}, {wire.to.x, wire.to.y, wire.to.z});
                };
                if (std::find(test.driven.begin(), test.driven.end(), at) != test.driven.end()) {
                    EXPECT_NEAR(length(after), length(before) * scale, kMicrometre) << before.name;
                } else {
                    EXPECT_EQ(after.from, before.from) << before.name;
                    EXPECT_EQ(after.to, before.to) << before.name;
                }
            }
            if (test.command != "cubical-quad") continue;
            // The trimmed corners are a trimmed drill hole from the loop's
            // centre, and the trimmed spreader spans two such holes.
            double hole = 0;
            double spreader = 0;
            for (std::size_t at = 0; at < model->lengths.size(); ++at) {
                const std::string& label = model->lengths[at].label;
                const double cut = *model->lengths[at].value * scale * kMetresPerFoot;
                if (label == "DRILL HOLE IN DRIVEN ELEMENT AT") hole = cut;
                if (label.starts_with("DRIVEN ELEMENT LENGTH OF SPREADER")) spreader = cut;
            }
            const NecPoint corner = trimmed.wires[0].from;
            const NecPoint opposite = trimmed.wires[2].from;
            const Point centre{(corner.x + opposite.x) / 2, (corner.y + opposite.y) / 2, (corner.z + opposite.z) / 2};
            EXPECT_NEAR(distance({corner.x, corner.y, corner.z}, centre), hole, 1e-4);
            EXPECT_LE(hole, spreader / 2 * (1 + 1e-6));
        }
    }
}

// The Yagi's tubing is aluminium whatever --wire gives its size; another
// metal only when --conductor names it.
TEST(AntennaDeck, TheYagisMetalChangesOnlyWhenNamed) {
    struct Case {
        std::optional<std::string> wire, conductor;
        double conductivity;
        std::string conductor_text;
    };
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, 2.5e7, "aluminium tubing 25 mm across"},
        {"50mm", std::nullopt, 2.5e7, "50mm aluminium wire"},
        {"#12", std::nullopt, 2.5e7, "#12 aluminium wire"},
        {"50mm", "copper", 5.8e7, "50mm copper wire"},
        {std::nullopt, "copper", 5.8e7, "copper tubing 25 mm across"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.wire.value_or("-") + " / " + test.conductor.value_or("-"));
        ModelOptionTexts options;
        options.wire = test.wire;
        options.conductor = test.conductor;
        std::string error;
        const ModelSettings settings = read_model_settings(options, error);
        ASSERT_EQ(error, "");
        const std::optional<ModelledDeck> deck = modelled("yagi", {"14.2"}, settings);
        ASSERT_TRUE(deck.has_value());
        EXPECT_EQ(deck->named("LD").at(0).number(4), test.conductivity);
        const Entry& entry = *find_entry("yagi");
        const std::vector<std::string> arguments{"14.2"};
        const std::vector<GivenArgument> texts = read_arguments(entry, arguments).arguments;
        EXPECT_EQ(metric_conductor_text(antenna_model(entry, texts, shown_answer(entry, texts), settings)->conductor_parts),
                  test.conductor_text);
    }
}

// The vertical's radials: wherever it has radials, the model advises the
// quarter wave a ground plane needs, notes when the screen's are shorter,
// and cuts the radiator over quarter-wave radials; the design as designed
// keeps the screen's radials. A monopole on the perfect ground has none.
TEST(AntennaDeck, TheVerticalsRadialsAreAdvisedAQuarterWave) {
    for (const NecGround ground : {NecGround::free_space, NecGround::average, NecGround::perfect}) {
        SCOPED_TRACE(ground_text(ground));
        ModelSettings settings = default_model_settings();
        settings.ground = ground;
        const Entry& entry = *find_entry("vertical");
        const std::vector<std::string> arguments{"quarter", "14.2"};
        const std::vector<GivenArgument> texts = read_arguments(entry, arguments).arguments;
        const FigureReport report = shown_answer(entry, texts);
        const std::optional<AntennaModel> model = antenna_model(entry, texts, report, settings);
        ASSERT_TRUE(model.has_value());
        if (ground == NecGround::perfect) {
            EXPECT_TRUE(model->advice.empty());
            EXPECT_TRUE(model->variables.empty());
            EXPECT_TRUE(model->length_notes.empty());
            continue;
        }
        const double quarter = kLightMetresMegahertz / model->design_mhz / 4;
        ASSERT_EQ(model->advice.size(), 1U);
        EXPECT_EQ(model->advice[0].figure.label, "LENGTH OF RADIAL");
        EXPECT_NEAR(model->advice[0].value * kMetresPerFoot, quarter, 1e-9);
        ASSERT_EQ(model->length_notes.size(), 1U) << "the screen's radials are an eighth of a wave";
        const std::string note = imperial_note_text(model->length_notes[0]);
        EXPECT_NE(note.find("shorter than the quarter wave"), std::string::npos) << note;
        ASSERT_EQ(model->variables.size(), 1U);
        const ModelVariable& radiator = model->variables[0];
        EXPECT_EQ(radiator.figure.label, "VERTICAL ANTENNA HEIGHT");
        EXPECT_FALSE(radiator.starts_as_designed);
        const NecSweep sweep{model->design_mhz, 0, 1};
        const NecDesign over_quarter = radiator.design(radiator.designed, sweep);
        const NecDesign designed = model->design(1.0, sweep);
        ASSERT_EQ(over_quarter.wires.size(), 5U);
        ASSERT_EQ(designed.wires.size(), 5U);
        const auto length = [](const NecWire& wire) {
            return distance({wire.from.x, wire.from.y, wire.from.z}, {wire.to.x, wire.to.y, wire.to.z});
        };
        EXPECT_NEAR(length(over_quarter.wires[0]), length(designed.wires[0]), kMicrometre) << "the same radiator";
        for (std::size_t at = 1; at < 5; ++at) {
            EXPECT_NEAR(length(over_quarter.wires[at]), quarter, kMicrometre);
            EXPECT_NEAR(length(designed.wires[at]), report.figures[1].value.value_or(0) * kMetresPerFoot, kMicrometre);
        }
    }
}

// Insulated wire: the inductance per metre its insulation adds, against
// hand-worked values for #14 wire (radius 0.814 mm), on an LD 2 card on
// every insulated wire (series R, L, C per metre: 0, L', 0) and on none of
// the coils' own segments; bare wire has no such card.
TEST(AntennaDeck, InsulatedWireCarriesItsInductancePerMetre) {
    struct Case {
        std::string command;
        std::vector<std::string> arguments;
        std::optional<std::string> insulation;
        double henrys_per_metre;  // worked by hand: 2e-7 (1 - 1/er) ln((a + t) / a)
        std::vector<int> tags;    // the wires that carry it
    };
    const std::vector<Case> cases = {
        {"dipole", {"14.2"}, std::nullopt, 0, {}},
        {"dipole", {"14.2"}, "pvc", 9.77872e-8, {1}},
        {"dipole", {"14.2"}, "PTFE", 2.80584e-8, {1}},
        {"dipole", {"14.2"}, "thhn", 6.98893e-8, {1}},
        {"dipole", {"14.2"}, "pe", 7.73794e-8, {1}},
        {"loop", {"delta", "14.2"}, "pvc", 9.77872e-8, {1, 2, 3, 4}},
        {"reduced-dipole", {"14.2", "50", "2", "8"}, "pvc", 9.77872e-8, {1, 3, 5}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.command + joined(test.arguments) + " " + test.insulation.value_or("bare"));
        ModelOptionTexts options;
        options.insulation = test.insulation;
        std::string error;
        const ModelSettings settings = read_model_settings(options, error);
        ASSERT_EQ(error, "");
        const std::optional<ModelledDeck> deck = modelled(test.command, test.arguments, settings);
        ASSERT_TRUE(deck.has_value());
        std::vector<int> tags;
        for (const DeckCard& load : deck->named("LD")) {
            if (load.fields.at(0) != "2") continue;
            ASSERT_EQ(load.fields.size(), 7U);
            tags.push_back(std::stoi(load.fields[1]));
            EXPECT_EQ(load.fields[2], "0") << "every segment of the wire";
            EXPECT_EQ(load.fields[3], "0");
            EXPECT_EQ(load.fields[4], "0");
            EXPECT_NEAR(load.number(5), test.henrys_per_metre, 1e-12);
            EXPECT_EQ(load.fields[6], "0");
        }
        EXPECT_EQ(tags, test.tags);
    }
    // The Yagi's tubing is bare unless insulation is asked for it.
    const std::optional<ModelledDeck> yagi = modelled("yagi", {"14.2"});
    ASSERT_TRUE(yagi.has_value());
    for (const DeckCard& load : yagi->named("LD")) EXPECT_NE(load.fields.at(0), "2");
}

}  // namespace
