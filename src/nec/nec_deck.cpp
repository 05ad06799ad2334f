// The card deck text of a checked design.
#include "nec/nec_deck.h"

#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

#include "nec/nec_design_check.h"
#include "nec/nec_number_text.h"

namespace {

// Every number of a deck is a figure computed from the design's
// single-precision figures (or a scale of them): good to 7 significant
// digits, so the shortest text at 7 digits is the value the deck means
// (FR 0 21 0 0 13.49 0.071, not 13.4899998 0.070999999).
constexpr int kDigits = kSinglePrecisionDigits;
constexpr std::size_t kCommentWidth = 80;

std::string number(double value) { return nec_number_text(value, kDigits); }

std::string joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) {
        if (!text.empty()) text += "; ";
        text += problem;
    }
    return "the design cannot be modelled: " + text;
}

// One card: its mnemonic and fields separated by blanks.
class Card {
public:
    explicit Card(std::string_view mnemonic) : text_(mnemonic) {}
    Card& operator<<(int value) {
        text_ += ' ';
        text_ += std::to_string(value);
        return *this;
    }
    Card& operator<<(double value) {
        text_ += ' ';
        text_ += number(value);
        return *this;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A comment as CM lines of at most 80 characters, broken at blanks where
// possible; control characters become blanks, as a line break inside would
// start a card of its own.
void add_comment(std::string& deck, std::string_view comment) {
    std::string text(comment);
    for (char& character : text) {
        const auto code = static_cast<unsigned char>(character);
        if (code < 0x20 || code == 0x7F) character = ' ';
    }
    const std::size_t width = kCommentWidth - 3;
    std::string_view rest(text);
    do {
        std::size_t cut = rest.size();
        if (cut > width) {
            cut = rest.rfind(' ', width);
            if (cut == std::string_view::npos || cut == 0) {
                // No blank to break at: a hard break, moved back off any
                // UTF-8 continuation byte so that no character is split.
                cut = width;
                while (cut > 1 && (static_cast<unsigned char>(rest[cut]) & 0xC0) == 0x80) --cut;
            }
        }
        std::string_view line = rest.substr(0, cut);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        deck += line.empty() ? "CM\n" : "CM " + std::string(line) + "\n";
        rest.remove_prefix(cut);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    } while (!rest.empty());
}

void add(std::string& deck, const Card& card) {
    deck += card.text();
    deck += '\n';
}

int tag_of(std::size_t wire) { return static_cast<int>(wire) + 1; }

}  // namespace

NecDesignError::NecDesignError(std::vector<std::string> problems)
    : std::runtime_error(joined(problems)), problems_(std::move(problems)) {}

std::string nec_deck(const NecDesign& design, NecDeckReader reader) {
    std::vector<std::string> problems = nec_design_problems(design);
    if (!problems.empty()) throw NecDesignError(std::move(problems));
    const std::vector<int> segments = nec_wire_segments(design);

    std::string deck;
    add_comment(deck, design.title);
    for (const std::string& note : design.notes) add_comment(deck, note);
    for (std::size_t wire = 0; wire < design.wires.size(); ++wire) {
        if (!design.wires[wire].name.empty()) {
            add_comment(deck, "tag " + std::to_string(tag_of(wire)) + ": " + design.wires[wire].name);
        }
    }
    deck += "CE\n";

    for (std::size_t wire = 0; wire < design.wires.size(); ++wire) {
        const NecWire& w = design.wires[wire];
        add(deck, Card("GW") << tag_of(wire) << segments[wire] << w.from.x << w.from.y << w.from.z << w.to.x
                             << w.to.y << w.to.z << w.radius_m);
    }
    const bool over_ground = design.ground != NecGround::free_space;
    add(deck, Card("GE") << (over_ground ? 1 : 0));
    if (design.ground == NecGround::perfect) {
        add(deck, Card("GN") << 1);
    } else if (const std::optional<NecSoil> soil = nec_soil(design.ground)) {
        add(deck, Card("GN") << 2 << 0 << 0 << 0 << soil->relative_permittivity << soil->conductivity_s_per_m);
    }

    if (design.conductivity_s_per_m) {
        add(deck, Card("LD") << 5 << 0 << 0 << 0 << *design.conductivity_s_per_m);
    }
    if (design.insulation_h_per_m) {
        // Series R, L and C per metre, the C left 0: no capacitor in
        // series (NEC takes a series load's zero capacitance as none).
        for (std::size_t wire = 0; wire < design.wires.size(); ++wire) {
            if (!design.wires[wire].insulated) continue;
            add(deck, Card("LD") << 2 << tag_of(wire) << 0 << 0 << 0.0 << *design.insulation_h_per_m << 0.0);
        }
    }
    for (const NecSeriesInductor& inductor : design.inductors) {
        const int segment = nec_segment_number(inductor.at, segments[inductor.at.wire]);
        add(deck, Card("LD") << 0 << tag_of(inductor.at.wire) << segment << segment << inductor.resistance_ohm
                             << inductor.inductance_h << 0.0);
    }
    const int feed_segment = nec_segment_number(design.feed, segments[design.feed.wire]);
    add(deck, Card("EX") << 0 << tag_of(design.feed.wire) << feed_segment << 0 << 1.0 << 0.0);
    // No currents printed in a run whose output the program reads: only the
    // source's impedance and the pattern are read, and the current table of
    // every segment at every frequency would be most of the output. The
    // user's deck goes without: xnec2c would open it with a warning that
    // it ignores the card.
    if (reader == NecDeckReader::program_run) add(deck, Card("PT") << -1 << 0 << 0 << 0);
    add(deck, Card("FR") << 0 << design.sweep.count << 0 << 0 << design.sweep.start_mhz << design.sweep.step_mhz);

    if (design.pattern) {
        const NecPatternCut& cut = *design.pattern;
        const int azimuths = static_cast<int>(std::lround(360.0 / cut.azimuth_step_deg));
        // XNDA 1000: vertical and horizontal gains with the total, power
        // gain, no normalisation, no averaging.
        // Theta runs down from the highest elevation's to the lowest's.
        const double highest = cut.elevation_deg + (cut.elevations - 1) * cut.elevation_step_deg;
        add(deck, Card("RP") << 0 << cut.elevations << azimuths << 1000 << 90.0 - highest << 0.0
                             << (cut.elevations > 1 ? cut.elevation_step_deg : 0.0) << cut.azimuth_step_deg);
    } else {
        add(deck, Card("XQ") << 0);
    }
    deck += "EN\n";
    return deck;
}
