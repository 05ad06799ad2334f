// How wide an antenna is: from an SWR sweep, the lowest SWR and the
// frequencies either side of it where the SWR rises through 2 and 1.5, the
// SWR at the edges of the band the design frequency lies in, and whether
// the sweep reached both 2:1 edges (so the search knows to sweep wider).
//
// Between two neighbouring points the SWR is taken as linear in frequency:
// the sweeps are fine enough (a few tenths of a percent a step) that the
// curve is nearly straight between them, and a straight line never puts a
// crossing outside the pair of points that brackets it.
#pragma once

#include <optional>
#include <span>

#include "model/bands.h"

// One point of a sweep. An SWR that is not a number counts as infinite
// (nec_swr gives infinity for a load that returns all the power).
struct NecSwrPoint {
    double frequency_mhz;
    double swr;
};

// Where the SWR crosses one level either side of the minimum. An edge the
// sweep does not reach is absent: the caller says "beyond" the sweep.
struct NecSwrEdges {
    double level;
    std::optional<double> low_mhz;
    std::optional<double> high_mhz;
    // Only with both edges: high - low in kHz, and that as a percentage of
    // the frequency of the lowest SWR.
    std::optional<double> width_khz;
    std::optional<double> width_percent;
};

struct NecBandwidth {
    double minimum_mhz;  // the swept point of lowest SWR (the first of equals)
    double minimum_swr;
    // When the minimum is not below a level, neither edge of it exists and
    // sweeping wider does not find one near the minimum.
    NecSwrEdges two_to_one;     // SWR 2
    NecSwrEdges one_and_a_half; // SWR 1.5
};

// The bandwidth of a sweep in ascending frequency; none for an empty one.
// With `near_mhz` (the design frequency), the minimum is that of the dip
// the frequency lies in, found downhill from the point nearest it; without,
// the lowest of the sweep.
std::optional<NecBandwidth> nec_bandwidth(std::span<const NecSwrPoint> sweep,
                                          std::optional<double> near_mhz = std::nullopt);

// The crossings of any level, as nec_bandwidth finds those of 2 and 1.5.
NecSwrEdges nec_swr_edges(std::span<const NecSwrPoint> sweep, double level,
                          std::optional<double> near_mhz = std::nullopt);

// The SWR at a frequency, interpolated between the neighbouring points;
// none outside the sweep.
std::optional<double> nec_swr_at(std::span<const NecSwrPoint> sweep, double frequency_mhz);

// The SWR at the edges of the band holding the design frequency (edges
// included), each absent when the sweep does not reach it.
struct NecBandEdgeSwr {
    Band band;
    std::optional<double> low_edge_swr;
    std::optional<double> high_edge_swr;
};

// None when the design frequency lies in none of `band_table` (the caller
// passes bands()).
std::optional<NecBandEdgeSwr> nec_band_edge_swr(std::span<const NecSwrPoint> sweep, double design_mhz,
                                                std::span<const Band> band_table);

// Which 2:1 edges a sweep found, and on which side it should reach further:
// a side whose edge is missing until the sweep spans `limit_percent` of the
// design frequency on that side.
struct NecSweepReach {
    bool low_edge_found = false;
    bool high_edge_found = false;
    bool extend_low = false;
    bool extend_high = false;

    bool done() const { return !extend_low && !extend_high; }
};

NecSweepReach nec_sweep_reach(std::span<const NecSwrPoint> sweep, double design_mhz, double limit_percent = 25);
