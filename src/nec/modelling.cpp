// The modelling runs and the figures they give. Each nec2c run sweeps one
// deck's frequencies; model_batch.h gathers the runs into batches.
#include "nec/modelling.h"

#include <cmath>
#include <cstdio>

#include "model/antenna/cut_length.h"
#include "nec/model_batch.h"
#include "nec/nec_deck.h"
#include "nec/nec_figures.h"
#include "nec/nec_variable_search.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::optional<NecResonance> resonance_of(const SweepRun& run, double asked_mhz) {
    std::vector<NecReactancePoint> table;
    for (const Impedance& point : run.points) table.push_back({point.frequency_mhz, point.reactance_ohm});
    return nec_nearest_resonance(table, asked_mhz);
}

// The point of the run nearest the frequency.
const Impedance* nearest_point(const SweepRun& run, double frequency_mhz) {
    const Impedance* nearest = nullptr;
    for (const Impedance& point : run.points) {
        if (nearest == nullptr ||
            std::abs(point.frequency_mhz - frequency_mhz) < std::abs(nearest->frequency_mhz - frequency_mhz)) {
            nearest = &point;
        }
    }
    return nearest;
}

std::string setting_text(const AntennaModel& model, const ModelSettings& settings) {
    std::string text = ground_text(settings.ground);
    if (settings.ground != NecGround::free_space) {
        char height[48];
        std::snprintf(height, sizeof height, ", %.2f m up", model.height_m);
        text += height;
    }
    return text + ", " + model.conductor;
}

}  // namespace

std::string design_deck(const AntennaModel& model, const ModelSettings& settings) {
    NecDesign design = model.design(1.0, centred_sweep(model.design_mhz, settings.sweep_percent / 100, 21));
    segment_for(design, model.design_mhz);
    return nec_deck(design, NecDeckReader::user);
}

ModelOutcome model_antenna(const AntennaModel& model, const ModelSettings& given, bool sweep,
                           NecEngine& engine) {
    ModelOutcome outcome;
    ModelFigures figures;
    const ModelSettings settings = settings_for(model, given);
    figures.setting = setting_text(model, settings);
    figures.frequency_mhz = model.design_mhz;
    figures.z0_ohm = settings.z0_ohm;
    figures.z0_from_design = model.feed_ohm && !given.z0_given;
    figures.insulation = settings.insulation;
    const double design = model.design_mhz;
    const bool beam = model.kind == ModelKind::beam;

    // The first batch: a search sweep of 25 % either side in steps of 1 %
    // (the design frequency at its middle: a vertical with the screen's
    // short radials resonates that far off in free space), the pattern at
    // the design frequency for a beam, and the sweep table when asked.
    Batch batch(model, settings, engine);
    const std::size_t search = batch.add(1.0, centred_sweep(design, 0.25, 51));
    const std::size_t pattern = beam ? batch.add(1.0, {design, 0, 1}, true) : 0;
    const std::size_t table = sweep ? batch.add(1.0, centred_sweep(design, settings.sweep_percent / 100, 21)) : 0;
    if (!batch.run(engine, outcome.error, figures.nec2c_runs)) return outcome;

    const Impedance* at_design = nearest_point(batch.sweep(search), design);
    if (at_design == nullptr) {
        outcome.error = "nec2c gave no impedance at the source";
        return outcome;
    }
    figures.resistance_ohm = at_design->resistance_ohm;
    figures.reactance_ohm = at_design->reactance_ohm;
    if (model.coil) {
        // A loaded design's coils and the share of the power they leave
        // to be radiated.
        figures.coil = model.coil;
        const SweepRun& searched = batch.sweep(search);
        const auto at = static_cast<std::size_t>(at_design - searched.points.data());
        if (at < searched.results.size()) figures.efficiency_percent = searched.results[at].efficiency_percent;
    }
    if (beam) {
        const SweepRun& beam_run = batch.sweep(pattern);
        const std::optional<NecPatternCut> cut = model.design(1.0, {design, 0, 1}).pattern;
        if (!beam_run.results.empty() && cut) {
            if (const auto take_off = nec_beam_take_off(beam_run.results.front(), *cut)) {
                figures.gain_dbi = take_off->figures.forward_dbi;
                figures.front_to_back_db = take_off->figures.front_to_back_db;
                if (settings.ground != NecGround::free_space) figures.take_off_deg = take_off->elevation_deg;
            }
        }
    }
    if (sweep) {
        for (const Impedance& point : batch.sweep(table).points) {
            figures.sweep.push_back({point.frequency_mhz, point.resistance_ohm, point.reactance_ohm,
                                     nec_swr(point.resistance_ohm, point.reactance_ohm, settings.z0_ohm)});
        }
    }

    if (model.kind == ModelKind::loaded_radiator) {
        // The series coil (or capacitor) whose reactance cancels the bare
        // radiator's at the design frequency.
        const double omega = 2 * kPi * design * 1e6;
        if (figures.reactance_ohm < 0) {
            figures.series_inductance_uh = -figures.reactance_ohm / omega * 1e6;
        } else if (figures.reactance_ohm > 0) {
            figures.series_capacitance_pf = 1 / (omega * figures.reactance_ohm) * 1e12;
        }
        figures.swr = nec_swr(figures.resistance_ohm, 0, settings.z0_ohm);
        outcome.figures = std::move(figures);
        return outcome;
    }
    if (model.kind == ModelKind::impedance_only) {
        outcome.figures = std::move(figures);
        return outcome;
    }

    figures.swr = nec_swr(figures.resistance_ohm, figures.reactance_ohm, settings.z0_ohm);
    std::optional<NecResonance> resonance = resonance_of(batch.sweep(search), design);
    if (resonance) {
        figures.resonance_mhz = resonance->frequency_mhz;
        figures.offset_percent = resonance->offset_percent;
    }

    // The lengths that resonate. A wire resonates at a frequency about
    // inversely proportional to its length, so the first step scales the
    // wires by the resonance over the design frequency; later steps solve
    // for the scale along the line through the last two (scale, resonance)
    // pairs, which also serves a design whose coils do not scale. Until the
    // resonance is within 0.1 %, and four steps at most (five runs in all).
    // Later sweeps are narrower: 5 % either side in steps of 0.25 %.
    double scale = 1.0;
    double previous_scale = 0;
    double previous_resonance = 0;
    constexpr int kMostSteps = 4;
    for (int step = 0; resonance && !model.lengths.empty() && step < kMostSteps; ++step) {
        if (std::abs(resonance->frequency_mhz / design - 1) <= 0.001) break;
        double next = scale * resonance->frequency_mhz / design;
        if (step > 0 && resonance->frequency_mhz != previous_resonance) {
            const double slope = (resonance->frequency_mhz - previous_resonance) / (scale - previous_scale);
            const double solved = scale + (design - resonance->frequency_mhz) / slope;
            if (std::isfinite(solved) && solved > 0) next = solved;
        }
        previous_scale = scale;
        previous_resonance = resonance->frequency_mhz;
        scale = next;
        Batch rescaled(model, settings, engine);
        const std::size_t place = rescaled.add(scale, centred_sweep(design, 0.05, 41));
        if (!rescaled.run(engine, outcome.error, figures.nec2c_runs)) return outcome;
        resonance = resonance_of(rescaled.sweep(place), design);
    }
    if (resonance && std::abs(resonance->frequency_mhz / design - 1) <= 0.001) {
        for (const Figure& length : model.lengths) figures.resonant_lengths.push_back(cut_length(length, scale));
    }
    for (const ModelAdvice& advice : model.advice) {
        figures.resonant_lengths.push_back(cut_length(advice.figure, advice.value / *advice.figure.value));
    }
    // The figures a search cuts one at a time (a coil's turns, an outer leg).
    for (const ModelVariable& variable : model.variables) {
        if (!figures.resonance_mhz) break;
        const std::optional<Figure> cut = resonant_variable(model, variable, settings, *figures.resonance_mhz,
                                                            engine, outcome.error, figures.nec2c_runs);
        if (cut) figures.resonant_lengths.push_back(*cut);
        if (!outcome.error.empty()) return outcome;
    }
    outcome.figures = std::move(figures);
    return outcome;
}
