// A NEC-2 engine for tests of the search, without nec2c: it reads each
// deck it is given (the wires, loads, ground, source, sweep and pattern
// cards) and answers every swept frequency with an impedance from a given
// function and, where the deck asks for a pattern, gains from another, as
// nec2c's output would hold them (frequencies printed to five significant
// digits). It can replay stored nec2c outputs instead, fail a run, or have
// a run's output altered; it keeps every deck it was given.
#pragma once

#include <complex>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "nec/nec_engine.h"
#include "nec/nec_test_files.h"

// What the fake reads of a deck.
struct FakeDeck {
    struct Wire {
        int tag;
        int segments;
        double from[3], to[3];
        double radius_m;
        double length_m() const;
    };
    std::string text;
    std::vector<DeckCard> cards;
    std::vector<Wire> wires;
    double start_mhz = 0;  // FR
    double step_mhz = 0;
    int count = 0;
    int ground_plane = 0;  // GE's first field
    std::optional<DeckCard> ground;  // GN
    std::vector<DeckCard> loads;     // LD
    int source_tag = 0;              // EX
    int source_segment = 0;
    std::optional<DeckCard> pattern;  // RP, the last
    std::vector<DeckCard> patterns;   // every RP card, each answered in turn

    // The total length of the wires, and the frequencies the FR card sweeps.
    double wire_length_m() const;
    std::vector<double> frequencies_mhz() const;
};

FakeDeck read_fake_deck(const std::string& text);

// The impedance a dipole-like wire has: a series R-L-C of resistance
// `resistance_ohm` whose resonance is `resonance_mhz` while the wires'
// total length is `length_m`, and moves inversely with that length;
// `slope` is the reactance's characteristic (X = slope (f / f0 - f0 / f)).
std::function<std::complex<double>(const FakeDeck&, double)> series_rlc(double resistance_ohm, double resonance_mhz,
                                                                        double length_m, double slope = 600);

class FakeEngine final : public NecEngine {
public:
    using ImpedanceOf = std::function<std::complex<double>(const FakeDeck& deck, double mhz)>;
    // The total gain in dBi towards elevation (90 - theta) and azimuth phi.
    using GainOf = std::function<double(const FakeDeck& deck, double mhz, double elevation_deg, double azimuth_deg)>;

    explicit FakeEngine(ImpedanceOf impedance, unsigned at_once = 1)
        : impedance_(std::move(impedance)), at_once_(at_once) {}

    unsigned runs_at_once() const override { return at_once_; }
    std::vector<NecRun> run(const std::vector<std::string>& decks) override;

    // The pattern of every deck with an RP card (none: no pattern rows).
    GainOf gain;
    // The run (counted from 0 over all batches) that fails, and its error.
    std::optional<std::size_t> failing_run;
    std::string failure = "nec2c stopped: a fault of the test";
    // Outputs of nec2c to answer with, one per run, in order, before any
    // made up (parsed as the engine parses them).
    std::vector<std::string> replayed_outputs;
    // Called on each run's result before it is given back, to spoil it.
    std::function<void(std::size_t run, NecRun& result)> alter;

    // The decks given, each batch's in order, and all of them in one list.
    const std::vector<std::vector<std::string>>& batches() const { return batches_; }
    std::vector<FakeDeck> decks() const;

private:
    NecRun answer(const FakeDeck& deck) const;

    ImpedanceOf impedance_;
    unsigned at_once_;
    std::size_t runs_ = 0;
    std::vector<std::vector<std::string>> batches_;
};

// The frequency as nec2c prints it: five significant digits.
double printed_frequency(double mhz);
