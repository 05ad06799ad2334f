// The modelling runs and the figures they give. Each nec2c run sweeps one
// deck's frequencies; model_batch.h gathers the runs into batches.
#include "nec/modelling.h"

#include <cmath>

#include "model/antenna/cut_length.h"
#include "model/number_text.h"
#include "nec/model_bandwidth.h"
#include "nec/model_batch.h"
#include "nec/model_match.h"
#include "nec/model_pattern.h"
#include "nec/nec_deck.h"
#include "nec/nec_design_cautions.h"
#include "nec/nec_figures.h"
#include "nec/nec_number_text.h"
#include "nec/nec_variable_search.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The convergence check: a model's impedance counts as converged when a
// model at four times the segments a wavelength gives one within 2 % of
// its |Z|. The densities modelled are 1, 4 and 16 times the guideline's
// (16 times is about 400 segments a wavelength, as fine as a
// high-impedance feed needs), each checked against four times its own
// (at 64 times as many as a wire may have).
constexpr double kConverged = 0.02;
constexpr int kDensityStep = 4;
constexpr int kFinestDensity = 16;
// A feed above this |Z| (a half wave fed at its end, a zepp) converges
// slowly: the segments at the feed carry the least current, and its
// impedance is sensitive to how they are cut.
constexpr double kHighImpedanceOhm = 1000;
// The most segments a check runs (a second of nec2c in free space): a
// check beyond is left out, and the change it would find estimated as a
// quarter of the last one, as a segmentation converges (the error of a
// model falls about as its segments' length).
constexpr int kMostCheckSegments = 1200;

// The segments of the design modelled at `density`.
int total_segments(const AntennaModel& model, double design_mhz, int density) {
    NecDesign design = model.design(1.0, {design_mhz, 0, 1});
    segment_for(design, model.design_mhz, density);
    int total = 0;
    for (const NecWire& wire : design.wires) total += wire.segments;
    return total;
}

// The SWR above which a design fed as designed takes little of the power.
constexpr double kWorstSwr = 10;

// The cut of a design over a ground without a forward of its own: every
// elevation from 1 to 89 degrees all round every 5 degrees, where the
// greatest gain and its direction are found (a lobe 5 degrees off the
// nearest sample loses a few hundredths of a dB).
NecPatternCut all_round_cut() { return NecPatternCut{1.0, 5.0, 89, 1.0}; }

// How far a coarser model's impedance lies from a finer one's, as a
// fraction of the finer |Z|.
double impedance_change(const Impedance& coarse, const Impedance& fine) {
    const long double dr = static_cast<long double>(coarse.resistance_ohm) - fine.resistance_ohm;
    const long double dx = static_cast<long double>(coarse.reactance_ohm) - fine.reactance_ohm;
    const long double size = std::hypot(static_cast<long double>(fine.resistance_ohm), fine.reactance_ohm);
    return size > 0 ? static_cast<double>(std::hypot(dr, dx) / size) : 0.0;
}

// A pattern's figures: a beam's along its boom at the elevation of its
// forward gain, any other design's in the direction of its greatest gain.
struct PatternFigures {
    std::optional<double> gain_dbi;
    std::optional<double> front_to_back_db;
    std::optional<double> elevation_deg;
    std::optional<double> azimuth_deg;
};

PatternFigures pattern_figures(const SweepRun& run, const NecPatternCut& cut, bool beam) {
    PatternFigures figures;
    if (run.results.empty()) return figures;
    if (beam) {
        if (const auto take_off = nec_beam_take_off(run.results.front(), cut)) {
            figures.gain_dbi = take_off->figures.forward_dbi;
            figures.front_to_back_db = take_off->figures.front_to_back_db;
            figures.elevation_deg = take_off->elevation_deg;
        }
    } else if (const auto greatest = nec_greatest_gain(run.results.front())) {
        figures.gain_dbi = greatest->gain_dbi;
        figures.elevation_deg = greatest->elevation_deg;
        figures.azimuth_deg = greatest->azimuth_deg;
    }
    return figures;
}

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

}  // namespace

std::string design_deck(const AntennaModel& model, const ModelSettings& settings, int density) {
    const double design_mhz = nec_rounded(model.design_mhz, kSinglePrecisionDigits);
    NecDesign design = model.design(1.0, centred_sweep(design_mhz, settings.sweep_percent / 100, 21));
    segment_for(design, model.design_mhz, density);
    return nec_deck(design, NecDeckReader::user);
}

ModelOutcome model_antenna(const AntennaModel& model, const ModelSettings& given, bool sweep,
                           NecEngine& engine) {
    ModelOutcome outcome;
    ModelFigures figures;
    const ModelSettings settings = settings_for(model, given);
    figures.setting_parts = {settings.ground, model.height_m, model.conductor_parts};
    // The design frequency as typed: the float's 7 significant digits.
    const double design = nec_rounded(model.design_mhz, kSinglePrecisionDigits);
    figures.frequency_mhz = design;
    figures.z0_ohm = settings.z0_ohm;
    for (const ModelNote& note : model.length_notes) figures.notes.push_back(imperial_note_text(note));
    figures.length_notes = model.length_notes;
    figures.z0_from_design = model.feed_ohm && !given.z0_given;
    figures.insulation = settings.insulation;
    const bool beam = model.kind == ModelKind::beam;
    const bool over_ground = settings.ground != NecGround::free_space;
    const bool impedance_at_design_only =
        model.kind == ModelKind::impedance_only || model.kind == ModelKind::loaded_radiator;
    const NecSweep at_design_sweep{design, 0, 1};
    const NecDesign as_designed = model.design(1.0, at_design_sweep);

    // The pattern: a beam's own cut; over a ground, any other design's all
    // round, for its gain and take-off angle.
    std::optional<NecPatternCut> cut;
    if (beam) {
        cut = as_designed.pattern;
    } else if (over_ground) {
        cut = all_round_cut();
    }

    // The first batch: a search sweep of 25 % either side in steps of 1 %
    // (the design frequency at its middle: a vertical with the screen's
    // short radials resonates that far off in free space; a design whose
    // impedance is all the model reports needs the design frequency only),
    // the pattern at the design frequency, and the sweep table when asked.
    // Where the impedance may not have converged (a high-impedance feed, a
    // load), the same batch models the design frequency at four times the
    // segments; if the two disagree by more than 2 %, the batch is modelled
    // again at the finer segmentation, until they agree or the finest.
    bool check = impedance_at_design_only || !as_designed.inductors.empty();
    int density = 1;
    std::optional<double> unsettled;  // how far the finest two disagree
    bool estimated = false;           // and whether that is estimated
    std::optional<double> last_change;
    std::size_t search = 0;
    std::size_t pattern = 0;
    std::size_t table = 0;
    std::vector<std::size_t> pattern_runs;  // --pattern's
    // A beam's sweep table with --pattern carries its gain and front to back.
    const std::optional<NecPatternCut> table_cut = beam && settings.pattern ? cut : std::nullopt;
    Batch batch(model, settings, engine);
    const Impedance* at_design = nullptr;
    int own_runs = 0;  // the last batch's runs but its check
    for (;;) {
        search = batch.add(1.0, impedance_at_design_only ? at_design_sweep : centred_sweep(design, 0.25, 51),
                           std::nullopt, density);
        if (cut) pattern = batch.add(1.0, at_design_sweep, cut, density);
        if (sweep) table = batch.add(1.0, centred_sweep(design, settings.sweep_percent / 100, 21), table_cut, density);
        if (settings.pattern) {
            pattern_runs = add_pattern_runs(batch, design, over_ground, density, engine.runs_at_once());
        }
        const bool affordable = total_segments(model, design, density * kDensityStep) <= kMostCheckSegments;
        const bool checked_here = check && affordable;
        const std::size_t finer = checked_here ? batch.add(1.0, at_design_sweep, std::nullopt, density * kDensityStep) : 0;
        const int before = figures.nec2c_runs;
        if (!batch.run(engine, outcome.error, figures.nec2c_runs)) return outcome;
        own_runs = figures.nec2c_runs - before - (checked_here ? 1 : 0);
        at_design = nearest_point(batch.sweep(search), design);
        if (at_design == nullptr) {
            outcome.error = "nec2c gave no impedance at the source";
            return outcome;
        }
        std::optional<Impedance> fine;
        if (checked_here) {
            if (const Impedance* point = nearest_point(batch.sweep(finer), design)) fine = *point;
        } else if (check && last_change) {
            // Too many segments to check: a quarter of the last change.
            const double change = *last_change / kDensityStep;
            if (change > kConverged) {
                unsettled = change;
                estimated = true;
            }
            break;
        } else if (!check && affordable &&
                   std::hypot(at_design->resistance_ohm, at_design->reactance_ohm) > kHighImpedanceOhm) {
            // A high impedance found only now: its check goes on its own.
            check = true;
            Batch finer_batch(model, settings, engine);
            const std::size_t place = finer_batch.add(1.0, at_design_sweep, std::nullopt, density * kDensityStep);
            if (!finer_batch.run(engine, outcome.error, figures.nec2c_runs)) return outcome;
            if (const Impedance* point = nearest_point(finer_batch.sweep(place), design)) fine = *point;
        }
        if (!fine) break;
        const double change = impedance_change(*at_design, *fine);
        if (change <= kConverged) break;
        if (density == kFinestDensity) {
            unsettled = change;
            break;
        }
        last_change = change;
        density *= kDensityStep;
    }
    figures.convergence_runs = figures.nec2c_runs - own_runs;
    figures.segment_density = density;
    if (unsettled) {
        figures.notes.push_back("the impedance at the feed still changes by " + std::string(estimated ? "about " : "") +
                                fixed_text(*unsettled * 100, 1) + " % between " + std::to_string(density) + " and " +
                                std::to_string(density * kDensityStep) +
                                " times the usual segments a wavelength: the figures, modelled at " +
                                std::to_string(density) + " times, may be off by about as much");
    }
    NecDesign segmented = model.design(1.0, centred_sweep(design, 0.25, 51));
    segment_for(segmented, model.design_mhz, density);
    for (std::string& caution : nec_design_cautions(segmented, design)) figures.notes.push_back(std::move(caution));

    figures.resistance_ohm = at_design->resistance_ohm;
    figures.reactance_ohm = at_design->reactance_ohm;
    if (cut) {
        const PatternFigures found = pattern_figures(batch.sweep(pattern), *cut, beam);
        figures.gain_dbi = found.gain_dbi;
        figures.front_to_back_db = found.front_to_back_db;
        if (over_ground) figures.take_off_deg = found.elevation_deg;
        if (over_ground && !beam) figures.azimuth_deg = found.azimuth_deg;
    }
    if (settings.pattern) {
        figures.pattern = model_pattern(batch, pattern_runs, model, settings, design, density, engine, outcome.error,
                                        figures.nec2c_runs);
        if (!outcome.error.empty()) return outcome;
    }
    if (beam && figures.gain_dbi && *figures.gain_dbi < 0) {
        figures.notes.push_back("the beam's forward gain is " + fixed_text(*figures.gain_dbi, 2) +
                                " dBi, less than an isotropic antenna's: it does not work as designed");
    }
    if (beam && figures.front_to_back_db && *figures.front_to_back_db < 0) {
        figures.notes.push_back("the beam's front to back is " + fixed_text(*figures.front_to_back_db, 2) +
                                " dB: it radiates more to the back than forward");
    }
    if (model.coil) {
        // A loaded design's coils and the share of the power they leave
        // to be radiated.
        figures.coil = model.coil;
        const SweepRun& searched = batch.sweep(search);
        const auto at = static_cast<std::size_t>(at_design - searched.points.data());
        if (at < searched.results.size()) figures.efficiency_percent = searched.results[at].efficiency_percent;
    }
    if (sweep) {
        const SweepRun& swept = batch.sweep(table);
        for (std::size_t i = 0; i < swept.points.size(); ++i) {
            const Impedance& point = swept.points[i];
            figures.sweep.push_back({point.frequency_mhz, point.resistance_ohm, point.reactance_ohm,
                                     nec_swr(point.resistance_ohm, point.reactance_ohm, settings.z0_ohm)});
            if (table_cut) add_beam_pattern(figures.sweep.back(), swept.results[i], *table_cut);
        }
    }
    // The SWR warning, once the SWR the model reports is known.
    const auto note_swr = [&figures] {
        if (figures.swr && *figures.swr > kWorstSwr) {
            figures.notes.push_back("the SWR at the design frequency is " +
                                    (std::isfinite(*figures.swr) ? fixed_text(*figures.swr, 1) : std::string("infinite")) +
                                    " on " + nec_number_text(figures.z0_ohm, 6) +
                                    " ohms, above 10: fed as designed, the antenna takes little of the power");
        }
    };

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
        note_swr();
        figures.match = model_match({figures.resistance_ohm, figures.reactance_ohm}, false, settings.z0_ohm, design,
                                    settings.velocity_factor, {}, true);
        outcome.figures = std::move(figures);
        return outcome;
    }
    if (model.kind == ModelKind::impedance_only) {
        // Fed through a tuner: the SWR on the line, without the warning.
        figures.swr = nec_swr(figures.resistance_ohm, figures.reactance_ohm, settings.z0_ohm);
        figures.match = model_match({figures.resistance_ohm, figures.reactance_ohm}, false, settings.z0_ohm, design,
                                    settings.velocity_factor, {}, false);
        outcome.figures = std::move(figures);
        return outcome;
    }

    figures.swr = nec_swr(figures.resistance_ohm, figures.reactance_ohm, settings.z0_ohm);
    note_swr();
    std::vector<Impedance> bandwidth_points;
    if (!model_bandwidth(model, settings, engine, batch.sweep(search), design, density, figures.bandwidth,
                         bandwidth_points, figures.nec2c_runs, figures.bandwidth_runs, outcome.error)) {
        return outcome;
    }
    std::optional<NecResonance> resonance = resonance_of(batch.sweep(search), design);
    if (resonance) {
        figures.resonance_mhz = resonance->frequency_mhz;
        figures.offset_percent = resonance->offset_percent;
    }

    // The lengths that resonate. A wire resonates at a frequency about
    // inversely proportional to its length, so the first step scales the
    // wires by the resonance over the design frequency; later steps solve
    // for the scale along the line through the last two (scale, resonance)
    // pairs, which also serves a design whose coils do not scale (or a beam
    // whose driven element alone does). Until the resonance is within
    // 0.1 %, and four steps at most (five runs in all). Later sweeps are
    // narrower: 5 % either side in steps of 0.25 %. A beam's pattern at each
    // scale runs beside its sweep, so the trimmed beam's figures come with
    // the step that finds it.
    double scale = 1.0;
    double previous_scale = 0;
    double previous_resonance = 0;
    PatternFigures trimmed{figures.gain_dbi, figures.front_to_back_db, figures.take_off_deg, std::nullopt};
    std::vector<Impedance> trimmed_points;  // the last rescaled sweep, for the match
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
        const std::size_t place = rescaled.add(scale, centred_sweep(design, 0.05, 41), std::nullopt, density);
        const std::size_t trimmed_pattern = beam && cut ? rescaled.add(scale, at_design_sweep, cut, density) : 0;
        if (!rescaled.run(engine, outcome.error, figures.nec2c_runs)) return outcome;
        resonance = resonance_of(rescaled.sweep(place), design);
        trimmed_points = rescaled.sweep(place).points;
        if (beam && cut) trimmed = pattern_figures(rescaled.sweep(trimmed_pattern), *cut, true);
    }
    const bool trimmed_to_resonance = resonance && std::abs(resonance->frequency_mhz / design - 1) <= 0.001;
    {
        // The match of the trimmed design where the wires were rescaled to
        // resonate, else of the design as it stands.
        const bool rescaled = trimmed_to_resonance && !trimmed_points.empty();
        const std::vector<Impedance>& points = rescaled ? trimmed_points : bandwidth_points;
        const Impedance* load = nullptr;
        for (const Impedance& point : points) {
            if (load == nullptr || std::abs(point.frequency_mhz - design) < std::abs(load->frequency_mhz - design)) {
                load = &point;
            }
        }
        const NecImpedance at = rescaled && load != nullptr ? NecImpedance{load->resistance_ohm, load->reactance_ohm}
                                                            : NecImpedance{figures.resistance_ohm, figures.reactance_ohm};
        figures.match = model_match(at, rescaled, settings.z0_ohm, design, settings.velocity_factor, points, false);
    }
    if (trimmed_to_resonance) {
        for (const Figure& length : model.lengths) figures.resonant_lengths.push_back(cut_length(length, scale));
        if (beam) {
            figures.trimmed_gain_dbi = trimmed.gain_dbi;
            figures.trimmed_front_to_back_db = trimmed.front_to_back_db;
            if (over_ground) figures.trimmed_take_off_deg = trimmed.elevation_deg;
        }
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
