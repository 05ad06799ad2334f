// Modelling an answer's design with nec2c: the runs (a sweep around the
// design frequency, the pattern of a beam or of any design over a ground,
// where needed the same at finer segmentations until the impedance holds,
// then the rescaled wires until they resonate at the design frequency,
// with a beam's pattern at each scale) and the figures they give, with the
// notes where the model shows the design does not work as designed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/antenna/antenna_model.h"
#include "nec/nec_bandwidth.h"
#include "nec/nec_engine.h"
#include "nec/nec_match.h"
#include "nec/nec_pattern_figures.h"

struct SweepPoint {
    double frequency_mhz;
    double resistance_ohm;
    double reactance_ohm;
    double swr;
    // A beam's, when the pattern is asked for: its forward gain and front
    // to back at this frequency.
    std::optional<double> gain_dbi = std::nullopt;
    std::optional<double> front_to_back_db = std::nullopt;
};

// The SWR bandwidth of the design as it stands (the design the SWR line
// and the sweep table give), from a sweep that widens until it holds both
// 2:1 edges or spans 25 % either side of the design frequency.
struct ModelBandwidth {
    NecBandwidth edges;
    std::optional<NecBandEdgeSwr> band;  // the amateur band the design frequency lies in
    std::vector<NecSwrPoint> sweep;      // the points the edges come from, ascending
};

// The radiation pattern asked for with --pattern: the azimuth cut at the
// take-off angle (the horizon in free space) and the elevation cut through
// the direction of greatest gain, with their figures.
struct ModelPattern {
    double azimuth_cut_elevation_deg = 0;
    double elevation_cut_azimuth_deg = 0;
    std::vector<NecCutPoint> azimuth;
    std::vector<NecCutPoint> elevation;
    NecPatternFigures figures{};
};

// An L network to the line, with the SWR across the bandwidth sweep after it.
struct ModelLMatch {
    NecLNetwork network;
    std::vector<NecSwrPoint> swr_after;
};

// The match of the feed impedance at the design frequency (the trimmed
// design's where it was trimmed) to the line of z0_ohm.
struct ModelMatch {
    NecImpedance load{};
    bool load_trimmed = false;
    std::optional<NecQuarterWaveMatch> quarter_wave;  // when the load is nearly resistive
    std::vector<ModelLMatch> l_networks;              // low-pass first
    std::optional<NecBalun> balun;                    // 1:1 or 4:1 where it brings the SWR under 1.5
    std::optional<NecSeriesCoil> series_coil;         // a loaded radiator's coil to wind
};

// A length that makes the design resonate: the design's own figure, cut to
// the length (model/antenna/cut_length.h).
using ResonantLength = Figure;

struct ModelFigures {
    std::string engine = "nec2c";
    ModelSetting setting_parts;  // what was modelled over and of, as numbers, for the answer's units
    double frequency_mhz = 0;
    double resistance_ohm = 0;
    double reactance_ohm = 0;
    std::optional<double> resonance_mhz;
    std::optional<double> offset_percent;
    double z0_ohm = 50;
    bool z0_from_design = false;  // the line is the design's own feed, not --z0's or the default
    std::optional<double> swr;
    std::optional<double> gain_dbi;
    std::optional<double> front_to_back_db;
    std::optional<double> take_off_deg;          // over a ground: the elevation of the greatest gain
    std::optional<double> azimuth_deg;           // over a ground, not a beam: the azimuth of the greatest gain
    std::optional<double> series_inductance_uh;  // the coil that cancels the bare radiator's reactance
    std::optional<double> series_capacitance_pf; // or the capacitor, where it is inductive
    std::vector<ResonantLength> resonant_lengths;
    // A beam trimmed to resonate (its driven element cut to the lengths
    // above): its pattern at the trimmed scale.
    std::optional<double> trimmed_gain_dbi;
    std::optional<double> trimmed_front_to_back_db;
    std::optional<double> trimmed_take_off_deg;
    // What the model shows of a design that does not work as designed (the
    // design's own warnings first), one sentence each.
    std::vector<std::string> notes;
    std::vector<ModelNote> length_notes;  // the design's own, which notes begins with, as numbers
    std::optional<ModelCoil> coil;              // a loaded design's coils: designed, as wound, their loss
    std::optional<double> efficiency_percent;   // of a loaded design, at the design frequency
    std::optional<WireInsulation> insulation;   // the insulation modelled on the wire, if any
    std::vector<SweepPoint> sweep;
    std::optional<ModelBandwidth> bandwidth;
    std::optional<ModelPattern> pattern;  // with --pattern
    std::optional<ModelMatch> match;
    int nec2c_runs = 0;
    // Of those, the runs spent on the segmentation: the checks at finer
    // segments and the runs at segments found too coarse.
    int convergence_runs = 0;
    // And the runs of the batch that refines the bandwidth's edges.
    int bandwidth_runs = 0;
    // The segments a wavelength the figures come from, as a multiple of the
    // guideline's (1, 4 or 16).
    int segment_density = 1;
};

struct ModelOutcome {
    std::optional<ModelFigures> figures;
    std::string error;  // one line, when no figures
};

// Runs the model. `sweep` asks for the sweep table. The runs go through
// `engine`.
ModelOutcome model_antenna(const AntennaModel& model, const ModelSettings& settings, bool sweep,
                           NecEngine& engine);

// The deck --nec writes: the design as it stands, swept across
// settings.sweep_percent either side of the design frequency in 21 points,
// with the pattern of a beam; as the program's own runs have it, but
// without their PT card (currents left out of the output). Its wires are
// segmented `density` times as finely as the guideline's: a model's
// ModelFigures::segment_density for the deck its figures come from.
std::string design_deck(const AntennaModel& model, const ModelSettings& settings, int density = 1);
