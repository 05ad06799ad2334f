// The runs behind a model's SWR bandwidth: a fine sweep about the design
// frequency that runs in the model's first batch beside the search sweep,
// the band's edges where the fine sweep does not reach them, and one more
// batch only where an edge the search sweep brackets coarsely lies outside
// the fine sweep. The search sweep (25 % either side in steps of 1 %)
// gives the edges their reach: an edge it does not find lies beyond it.
//
// In free space a run costs mostly its start, so the fine sweep runs
// beside the search at little cost, and most designs need no more. Over a
// real ground every frequency costs the ground's integrals: there the first
// batch holds the band's edges alone, and the refining batch models only
// the points between the search's that bracket an edge.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "nec/model_batch.h"
#include "nec/modelling.h"

// The fine sweep: 5 % either side of the design frequency in steps of
// 0.25 %. Between points that close the SWR is near enough straight that
// an edge interpolated from them lies within a few hundredths of a percent
// of one from a sweep ten times as fine.
inline constexpr double kBandwidthSpan = 0.05;
inline constexpr int kBandwidthPoints = 41;

// Where the bandwidth's sweeps sit in the first batch.
struct BandwidthPlaces {
    std::optional<std::size_t> fine;
    std::optional<std::size_t> band_edges;  // the band's two edges, beyond the fine sweep
    int decks = 0;                          // the decks of both
};

// Adds the fine sweep (in free space and over the perfect ground) and the
// band's edges (where they lie beyond it) of the design as it stands to the
// first batch.
BandwidthPlaces add_bandwidth_sweeps(Batch& batch, double design_mhz, int density, NecGround ground);

// The points of the fine sweep, the band's edges and the search sweep
// outside the fine one, in ascending frequency.
std::vector<Impedance> joined_points(std::span<const Impedance> fine, std::span<const Impedance> band_edges,
                                     std::span<const Impedance> search);

// The sweeps at the fine step between every pair of neighbouring points
// further apart than it that brackets an edge (SWR 2 or 1.5, either side
// of the lowest), the pair's own points left out.
std::vector<NecSweep> bandwidth_refinements(std::span<const Impedance> points, double design_mhz, double z0_ohm);

// The points with the refined ones in place of those they span.
std::vector<Impedance> refined_points(std::span<const Impedance> points, std::span<const Impedance> refined);

// The bandwidth of the joined points on a line of z0_ohm.
ModelBandwidth bandwidth_of(std::span<const Impedance> points, double design_mhz, double z0_ohm);

// The whole of it once the first batch has run: the joined points (in
// `points`, for the match's SWR across them), the refining batch where one
// is needed (its runs counted in `runs`), and the bandwidth; in
// `bandwidth_runs` the runs of the bandwidth's own sweeps, the first
// batch's and the refining batch's. False, with `error` set, when the
// refining batch failed.
bool model_bandwidth(const AntennaModel& model, const ModelSettings& settings, NecEngine& engine,
                     const Batch& first, std::size_t search, const BandwidthPlaces& places, double design_mhz,
                     int density, std::optional<ModelBandwidth>& bandwidth, std::vector<Impedance>& points,
                     int& runs, int& bandwidth_runs, std::string& error);
