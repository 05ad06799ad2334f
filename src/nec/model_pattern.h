// The radiation pattern --pattern asks for, of the design as it stands (at
// its scale as designed, the design frequency): the run's cards, the cuts
// read from its output, and the figures they give.
//
// In free space the azimuth cut lies along the horizon, and the pattern run
// (beside the first batch's other runs) also holds the elevation cuts
// through the axes, azimuth 0 and 90 (each also the cut through the
// opposite azimuth, mirrored): the designs point along an axis. Where the
// azimuth cut's peak lies off the axes, one more run gives the elevation
// cut through it. Over a ground the pattern runs hold the whole upper half
// of the sky, every 2 degrees of azimuth and every degree of elevation, in
// up to three bands of elevation run side by side with the first batch's
// split sweep (each run pays the ground's integrals once, the directions
// cost the rest): the direction of greatest gain found in it gives the
// take-off angle of the azimuth cut and the azimuth of the elevation cut.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/antenna/antenna_model.h"
#include "nec/model_batch.h"
#include "nec/modelling.h"

// The degrees between the samples of a cut, as the cuts are asked for.
inline constexpr double kPatternStepDeg = 2;
// Over a ground, the elevations of the half sky: every degree.
inline constexpr double kGroundElevationStepDeg = 1;

// The most bands the half sky is split into.
inline constexpr unsigned kMostSkyBands = 3;

// A pattern run's RP cards after its FR card, as its deck has them.
struct PatternCards {
    NecPatternCut grid;      // the azimuth cut, or over a ground a band of the half sky
    std::string more_cards;  // in free space the elevation cuts' RP cards
};
// The pattern runs' cards: in free space one run's; over a ground a run's
// for each band, lowest first, as many as run at once up to kMostSkyBands.
std::vector<PatternCards> pattern_cards(bool over_ground, unsigned runs_at_once);

// Adds the pattern runs of the design as it stands at `design_mhz` (one
// frequency) to a batch, its wires segmented `density` times as finely as
// the guideline; returns their places.
std::vector<std::size_t> add_pattern_runs(Batch& batch, double design_mhz, bool over_ground, int density,
                                          unsigned runs_at_once);

// The pattern from the pattern runs at `places` of the batch, with one
// more run in free space where the elevation cut it needs is not in the
// first (counted in `runs`). None when the runs hold no pattern; none, with
// `error` set, when the further run fails.
std::optional<ModelPattern> model_pattern(const Batch& batch, const std::vector<std::size_t>& places,
                                          const AntennaModel& model, const ModelSettings& settings, double design_mhz,
                                          int density, NecEngine& engine, std::string& error, int& runs);

// The pattern as its cuts give it, or none when either is missing:
// `run_result` holds the azimuth cut at `azimuth_cut_elevation_deg`, and
// the elevation cut through `elevation_cut_azimuth_deg` as elevation_cut
// reads it.
struct PatternCuts {
    double azimuth_cut_elevation_deg = 0;
    double elevation_cut_azimuth_deg = 0;
    std::vector<NecCutPoint> azimuth;
    std::vector<NecCutPoint> elevation;
};
std::optional<ModelPattern> pattern_from_cuts(PatternCuts cuts);

// The elevation cut through an azimuth (0 to below 360), angles as
// nec_pattern_figures.h has them, ascending: in free space all round
// (0 to below 360) from the RP card through the azimuth or the one through
// its opposite; over a ground (a half sky of theta 0 to 90) from the horizon
// ahead (0) over the zenith to the horizon behind (180). Empty when the
// result holds neither.
std::vector<NecCutPoint> elevation_cut(const NecFrequencyResult& result, double azimuth_deg, bool over_ground);

// A beam's sweep point, with --pattern: its forward gain and front to back
// at its take-off angle (along the horizon in free space), from the
// point's pattern of the beam's own cut.
void add_beam_pattern(SweepPoint& point, const NecFrequencyResult& result, const NecPatternCut& cut);
