// Batches of a model's runs: the decks of several sweeps, run together,
// and their results matched back to each sweep.
#include "nec/model_batch.h"

#include <algorithm>
#include <cmath>

#include "nec/nec_deck.h"
#include "nec/nec_number_text.h"
#include "nec/nec_segmentation.h"
#include "nec/nec_sweep_pairing.h"

namespace {

bool real_ground(NecGround ground) { return nec_soil(ground).has_value(); }

}  // namespace

NecSweep centred_sweep(double centre_mhz, double span, int count) {
    const double step = centre_mhz * span * 2 / (count - 1);
    return {centre_mhz - step * (count / 2), step, count};
}

std::vector<NecSweep> split_sweep(const NecSweep& sweep, unsigned parts) {
    parts = std::max(1U, std::min<unsigned>(parts, static_cast<unsigned>(sweep.count)));
    std::vector<NecSweep> pieces;
    int start = 0;
    for (unsigned part = 0; part < parts; ++part) {
        const int whole = sweep.count / static_cast<int>(parts);
        const int count = whole + (static_cast<int>(part) < sweep.count % static_cast<int>(parts) ? 1 : 0);
        pieces.push_back({sweep.start_mhz + sweep.step_mhz * start, sweep.step_mhz, count});
        start += count;
    }
    return pieces;
}

// Every run of a design segments its wires alike, for the highest frequency
// any of its sweeps reaches (25 % above the design frequency), whatever the
// sweep of that run: a count that changed from run to run would move the
// resonance by a few tenths of a percent on its own. The count follows the
// wire's length, so lengths found to resonate, modelled again, are
// segmented as they were when found.
void segment_for(NecDesign& design, double design_mhz, int density) {
    for (NecWire& wire : design.wires) {
        if (wire.segments != 0) continue;
        const double length = std::hypot(wire.to.x - wire.from.x, wire.to.y - wire.from.y, wire.to.z - wire.from.z);
        // The guideline at a frequency `density` times as high asks for that
        // many times as many segments, still no shorter than its radii allow;
        // where that is more than a wire may have, half as many, and so on.
        std::optional<int> segments;
        for (int finer = std::max(density, 1); !segments && finer >= 1; finer /= 2) {
            segments = nec_guideline_segments(length, wire.radius_m, design_mhz * 1.25 * finer);
        }
        if (segments) wire.segments = *segments;
    }
}

Batch::Batch(const AntennaModel& model, const ModelSettings& settings, const NecEngine& engine)
    : model_(model), parts_(real_ground(settings.ground) ? engine.runs_at_once() : 1) {}

std::size_t Batch::add(double scale, const NecSweep& sweep, const std::optional<NecPatternCut>& pattern,
                       int density, const std::string& more_cards) {
    const std::vector<NecSweep> pieces = split_sweep(sweep, parts_);
    Wanted wanted;
    for (const NecSweep& piece : pieces) {
        NecDesign design = model_.design(scale, piece);
        segment_for(design, model_.design_mhz, density);
        design.pattern = pattern;
        wanted.pieces.push_back(piece);
        wanted.decks.push_back(decks_.size());
        std::string deck = nec_deck(design);
        // Before the deck's last card, EN.
        if (!more_cards.empty()) deck.insert(deck.size() - 3, more_cards);
        decks_.push_back(std::move(deck));
    }
    wanted_.push_back(std::move(wanted));
    return wanted_.size() - 1;
}

bool Batch::run(NecEngine& engine, std::string& error, int& runs) {
    const std::vector<NecRun> results = engine.run(decks_);
    runs += static_cast<int>(decks_.size());
    if (results.size() != decks_.size()) {
        error = "the NEC-2 engine gave " + std::to_string(results.size()) + " runs' results for " +
                std::to_string(decks_.size()) + " decks";
        return false;
    }
    sweeps_.assign(wanted_.size(), {});
    for (std::size_t w = 0; w < wanted_.size(); ++w) {
        for (std::size_t piece = 0; piece < wanted_[w].decks.size(); ++piece) {
            const NecRun& result = results[wanted_[w].decks[piece]];
            if (!result.ok()) {
                error = result.error;
                return false;
            }
            // The frequencies the deck states: its FR card's start and step
            // as the deck prints them, to the digits it gives them.
            const NecSweep& piece_sweep = wanted_[w].pieces[piece];
            const std::vector<double> frequencies = nec_sweep_frequencies(
                {nec_rounded(piece_sweep.start_mhz, kSinglePrecisionDigits),
                 nec_rounded(piece_sweep.step_mhz, kSinglePrecisionDigits), piece_sweep.count});
            error = nec_sweep_mismatch(result.output, frequencies);
            if (!error.empty()) return false;
            for (std::size_t i = 0; i < frequencies.size(); ++i) {
                const NecFrequencyResult& at = result.output.frequencies[i];
                if (at.sources.empty()) continue;
                sweeps_[w].points.push_back(
                    {frequencies[i], at.sources.front().resistance_ohm, at.sources.front().reactance_ohm});
                sweeps_[w].results.push_back(at);
            }
        }
    }
    decks_.clear();
    wanted_.clear();
    return true;
}
