// The runs of a model, gathered in batches: each batch's decks go to the
// engine at once (side by side), and each sweep's results come back joined
// in the order of frequency, every block matched to the frequency it
// prints. Over a real ground, where every frequency costs the ground's
// integrals, a sweep is split into as many decks as runs go on at once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/antenna/antenna_model.h"
#include "nec/nec_engine.h"

// A sweep of `count` points (odd) centred on `centre_mhz`, `span` (a
// fraction) either side.
NecSweep centred_sweep(double centre_mhz, double span, int count);

// The sweep split into at most `parts` sweeps of neighbouring frequencies,
// lowest first, the first ones a point longer where it does not divide.
std::vector<NecSweep> split_sweep(const NecSweep& sweep, unsigned parts);

// Gives every wire of the design left to the guideline (segments 0) the
// guideline's count at 1.25 times the design frequency, the highest any
// sweep of the model reaches; with a `density` above 1, that many times as
// many segments a wavelength, as far as the wire's radius allows (else the
// guideline's own count), halved until within the most a wire may have.
void segment_for(NecDesign& design, double design_mhz, int density = 1);

// One frequency's source impedance.
struct Impedance {
    double frequency_mhz;
    double resistance_ohm;
    double reactance_ohm;
};

// A sweep's results: the frequencies with a source, in order.
struct SweepRun {
    std::vector<Impedance> points;
    std::vector<NecFrequencyResult> results;
};

// Several sweeps (each a list of decks) run in one batch; results per sweep.
class Batch {
public:
    // Over a real ground, each sweep is split in as many pieces as runs may
    // go on at once; in free space a sweep is one run.
    Batch(const AntennaModel& model, const ModelSettings& settings, const NecEngine& engine);

    // Adds a sweep of the design at a scale, with the pattern cut given (none:
    // impedances only) and its wires segmented `density` times as finely
    // as the guideline (segment_for); returns its place.
    std::size_t add(double scale, const NecSweep& sweep, const std::optional<NecPatternCut>& pattern = std::nullopt,
                    int density = 1);

    // Runs every deck added and counts them in `runs`. False, with the
    // error in `error`, when a run failed or its output does not hold the
    // frequencies its deck sweeps; the first such deck's (in the order
    // added) is reported.
    bool run(NecEngine& engine, std::string& error, int& runs);

    const SweepRun& sweep(std::size_t place) const { return sweeps_[place]; }

private:
    struct Wanted {
        std::vector<NecSweep> pieces;
        std::vector<std::size_t> decks;
    };
    const AntennaModel& model_;
    unsigned parts_;
    std::vector<std::string> decks_;
    std::vector<Wanted> wanted_;
    std::vector<SweepRun> sweeps_;
};
