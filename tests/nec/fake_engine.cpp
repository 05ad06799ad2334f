// The fake NEC-2 engine: decks read card by card, answers made up from the
// test's functions.
#include "nec/fake_engine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "nec/nec_output.h"

// Turns NEC-2 deck text into a FakeDeck and makes up the results an engine would give for it. A
// run goes deck by deck: the text is read into wires, source, sweep and pattern cards, then the
// impedance function is asked at each swept frequency and the gain function at each pattern
// direction. Stored outputs, while they last, take the place of made-up answers. The run counter
// carries on from batch to batch, so replays, the failing run and the alter hook all go by the
// same number.
double FakeDeck::Wire::length_m() const {
    return std::hypot(to[0] - from[0], to[1] - from[1], to[2] - from[2]);
}

double FakeDeck::wire_length_m() const {
    double total = 0;
    for (const Wire& wire : wires) total += wire.length_m();
    return total;
}

std::vector<double> FakeDeck::frequencies_mhz() const {
    std::vector<double> frequencies;
    // Each frequency is worked out from the start, so rounding does not build up along the sweep;
    // a count of zero gives an empty list.
    for (int i = 0; i < count; ++i) frequencies.push_back(start_mhz + step_mhz * i);
    return frequencies;
}

// GW, LD and RP cards add up in deck order, while a later GE, GN, EX or FR card overwrites what an
// earlier one set. Cards of other kinds stay in `cards` alone.
FakeDeck read_fake_deck(const std::string& text) {
    FakeDeck deck;
    deck.text = text;
    deck.cards = deck_cards(text);
    for (const DeckCard& card : deck.cards) {
        // Rounds to the nearest integer, where a plain cast would turn 20.9999 into 20.
        const auto integer = [&card](std::size_t index) { return static_cast<int>(std::lround(card.number(index))); };
        if (card.mnemonic == "GW") {
            FakeDeck::Wire wire{integer(0), integer(1), {card.number(2), card.number(3), card.number(4)},
                                {card.number(5), card.number(6), card.number(7)}, card.number(8)};
            deck.wires.push_back(wire);
        } else if (card.mnemonic == "GE") {
            deck.ground_plane = integer(0);
        } else if (card.mnemonic == "GN") {
            deck.ground = card;
        } else if (card.mnemonic == "LD") {
            deck.loads.push_back(card);
        } else if (card.mnemonic == "EX") {
            deck.source_tag = integer(1);
            deck.source_segment = integer(2);
        } else if (card.mnemonic == "FR") {
            deck.count = integer(1);
            deck.start_mhz = card.number(4);
            deck.step_mhz = card.number(5);
        } else if (card.mnemonic == "RP") {
            deck.pattern = card;
            deck.patterns.push_back(card);
        }
    }
    return deck;
}

std::function<std::complex<double>(const FakeDeck&, double)> series_rlc(double resistance_ohm, double resonance_mhz,
                                                                        double length_m, double slope) {
    return [=](const FakeDeck& deck, double mhz) {
        // Twice the wire halves the resonance: 14 MHz at 10 m becomes 7 MHz at 20 m. The reactance
        // is zero at f0, negative below it and positive above.
        const double f0 = resonance_mhz * length_m / deck.wire_length_m();
        return std::complex<double>(resistance_ohm, slope * (mhz / f0 - f0 / mhz));
    };
}

double printed_frequency(double mhz) {
    char text[32];
    // 14.12345 prints as 1.4123E+01 and reads back as 14.123.
    std::snprintf(text, sizeof text, "%.4E", mhz);
    return std::strtod(text, nullptr);
}

NecRun FakeEngine::answer(const FakeDeck& deck) const {
    NecRun run;
    // The segment nec2c numbers across all wires.
    int segment = deck.source_segment;
    for (const FakeDeck::Wire& wire : deck.wires) {
        // Wires ahead of the source's add their segments: segment 11 of tag 2, after a 21-segment
        // wire of tag 1, becomes 32.
        if (wire.tag == deck.source_tag) break;
        segment += wire.segments;
    }
    for (const double mhz : deck.frequencies_mhz()) {
        NecFrequencyResult result{printed_frequency(mhz), {}, 90.0, {}};
        // The functions get the unrounded frequency; only the result carries the printed one.
        const std::complex<double> z = impedance_(deck, mhz);
        result.sources.push_back({deck.source_tag, segment, z.real(), z.imag()});
        for (const DeckCard& rp : deck.patterns) {
            if (!gain) break;
            // RP 0 thetas phis 1000 theta0 phi0 theta-step phi-step
            const long thetas = std::lround(rp.number(1));
            const long phis = std::lround(rp.number(2));
            // Theta runs fastest: all thetas of one phi come before the next phi.
            for (long p = 0; p < phis; ++p) {
                for (long t = 0; t < thetas; ++t) {
                    const double theta = rp.number(4) + rp.number(6) * static_cast<double>(t);
                    const double phi = rp.number(5) + rp.number(7) * static_cast<double>(p);
                    result.pattern.push_back({theta, phi, gain(deck, mhz, 90.0 - theta, phi)});
                }
            }
        }
        run.output.frequencies.push_back(std::move(result));
    }
    return run;
}

std::vector<NecRun> FakeEngine::run(const std::vector<std::string>& decks) {
    batches_.push_back(decks);
    std::vector<NecRun> results;
    for (const std::string& text : decks) {
        const std::size_t number = runs_++;
        NecRun result;
        // A replayed run does not read its deck, though the batch is still recorded.
        if (number < replayed_outputs.size()) {
            result.output = parse_nec_output(replayed_outputs[number]);
            result.error = result.output.error;
        } else {
            result = answer(read_fake_deck(text));
        }
        // An unset failing_run equals no number. The failure replaces the whole result, replayed
        // or made up, and alter comes after it, so it sees the failed run too.
        if (failing_run == number) result = NecRun{{}, failure};
        if (alter) alter(number, result);
        results.push_back(std::move(result));
    }
    return results;
}

std::vector<FakeDeck> FakeEngine::decks() const {
    std::vector<FakeDeck> all;
    for (const auto& batch : batches_) {
        for (const std::string& text : batch) all.push_back(read_fake_deck(text));
    }
    return all;
}
