// The SWR bandwidth of a sweep: the minimum, the crossings of a level
// either side of it, the SWR at the band's edges and how far to sweep.
#include "nec/nec_bandwidth.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace {

// Not a number counts as infinite: above every level.
double swr_of(const NecSwrPoint& point) {
    return std::isnan(point.swr) ? std::numeric_limits<double>::infinity() : point.swr;
}

// The frequency between `inside` (below the level) and `outside` (at or
// above it) where the straight line between them reaches the level. An
// infinite SWR outside puts the crossing at the inside point.
double crossing(const NecSwrPoint& inside, const NecSwrPoint& outside, double level) {
    const double outside_swr = swr_of(outside);
    if (std::isinf(outside_swr)) return inside.frequency_mhz;
    const double fraction = (level - inside.swr) / (outside_swr - inside.swr);
    return inside.frequency_mhz + fraction * (outside.frequency_mhz - inside.frequency_mhz);
}

std::size_t minimum_index(std::span<const NecSwrPoint> sweep, std::optional<double> near_mhz) {
    if (!near_mhz) {
        std::size_t lowest = 0;
        for (std::size_t i = 1; i < sweep.size(); ++i) {
            if (swr_of(sweep[i]) < swr_of(sweep[lowest])) lowest = i;
        }
        return lowest;
    }
    // The dip the frequency lies in: from the point nearest it, downhill
    // to where neither neighbour is lower. A beam's second, narrower dip
    // elsewhere in the sweep is not the bandwidth it is used at.
    std::size_t at = 0;
    for (std::size_t i = 1; i < sweep.size(); ++i) {
        if (std::abs(sweep[i].frequency_mhz - *near_mhz) < std::abs(sweep[at].frequency_mhz - *near_mhz)) at = i;
    }
    for (;;) {
        const double here = swr_of(sweep[at]);
        const double below = at > 0 ? swr_of(sweep[at - 1]) : std::numeric_limits<double>::infinity();
        const double above = at + 1 < sweep.size() ? swr_of(sweep[at + 1]) : std::numeric_limits<double>::infinity();
        if (below < here && below <= above) {
            --at;
        } else if (above < here) {
            ++at;
        } else {
            return at;
        }
    }
}

}  // namespace

namespace {

// The crossings of a level either side of the point at `lowest`.
NecSwrEdges edges_around(std::span<const NecSwrPoint> sweep, double level, std::size_t lowest) {
    NecSwrEdges edges{.level = level, .low_mhz = {}, .high_mhz = {}, .width_khz = {}, .width_percent = {}};
    if (!(swr_of(sweep[lowest]) < level)) return edges;
    for (std::size_t i = lowest; i > 0; --i) {
        if (swr_of(sweep[i - 1]) >= level) {
            edges.low_mhz = crossing(sweep[i], sweep[i - 1], level);
            break;
        }
    }
    for (std::size_t i = lowest; i + 1 < sweep.size(); ++i) {
        if (swr_of(sweep[i + 1]) >= level) {
            edges.high_mhz = crossing(sweep[i], sweep[i + 1], level);
            break;
        }
    }
    if (edges.low_mhz && edges.high_mhz) {
        const double width_mhz = *edges.high_mhz - *edges.low_mhz;
        edges.width_khz = width_mhz * 1000;
        edges.width_percent = width_mhz / sweep[lowest].frequency_mhz * 100;
    }
    return edges;
}

}  // namespace

NecSwrEdges nec_swr_edges(std::span<const NecSwrPoint> sweep, double level, std::optional<double> near_mhz) {
    if (sweep.empty()) return {.level = level, .low_mhz = {}, .high_mhz = {}, .width_khz = {}, .width_percent = {}};
    return edges_around(sweep, level, minimum_index(sweep, near_mhz));
}

std::optional<NecBandwidth> nec_bandwidth(std::span<const NecSwrPoint> sweep, std::optional<double> near_mhz) {
    if (sweep.empty()) return std::nullopt;
    // The minimum found once for both levels.
    const std::size_t at = minimum_index(sweep, near_mhz);
    return NecBandwidth{.minimum_mhz = sweep[at].frequency_mhz,
                        .minimum_swr = swr_of(sweep[at]),
                        .two_to_one = edges_around(sweep, 2, at),
                        .one_and_a_half = edges_around(sweep, 1.5, at)};
}

std::optional<double> nec_swr_at(std::span<const NecSwrPoint> sweep, double frequency_mhz) {
    if (sweep.empty() || frequency_mhz < sweep.front().frequency_mhz || frequency_mhz > sweep.back().frequency_mhz) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i + 1 < sweep.size(); ++i) {
        const NecSwrPoint& below = sweep[i];
        const NecSwrPoint& above = sweep[i + 1];
        if (frequency_mhz > above.frequency_mhz) continue;
        if (frequency_mhz == below.frequency_mhz) return swr_of(below);
        if (frequency_mhz == above.frequency_mhz) return swr_of(above);
        const double low_swr = swr_of(below);
        const double high_swr = swr_of(above);
        if (std::isinf(low_swr) || std::isinf(high_swr)) return std::numeric_limits<double>::infinity();
        const double fraction =
            (frequency_mhz - below.frequency_mhz) / (above.frequency_mhz - below.frequency_mhz);
        return low_swr + fraction * (high_swr - low_swr);
    }
    return swr_of(sweep.back());
}

std::optional<NecBandEdgeSwr> nec_band_edge_swr(std::span<const NecSwrPoint> sweep, double design_mhz,
                                                std::span<const Band> band_table) {
    for (const Band& band : band_table) {
        if (design_mhz >= band.low_mhz && design_mhz <= band.high_mhz) {
            return NecBandEdgeSwr{band, nec_swr_at(sweep, band.low_mhz), nec_swr_at(sweep, band.high_mhz)};
        }
    }
    return std::nullopt;
}

NecSweepReach nec_sweep_reach(std::span<const NecSwrPoint> sweep, double design_mhz, double limit_percent) {
    NecSweepReach reach;
    const NecSwrEdges edges = nec_swr_edges(sweep, 2, design_mhz);
    reach.low_edge_found = edges.low_mhz.has_value();
    reach.high_edge_found = edges.high_mhz.has_value();
    // A sweep computed as start + i * step lands on the limit only to
    // rounding: a millionth of the design frequency is close enough.
    const double slack = design_mhz * 1e-6;
    const double lowest_wanted = design_mhz * (1 - limit_percent / 100);
    const double highest_wanted = design_mhz * (1 + limit_percent / 100);
    const bool reaches_low = !sweep.empty() && sweep.front().frequency_mhz <= lowest_wanted + slack;
    const bool reaches_high = !sweep.empty() && sweep.back().frequency_mhz >= highest_wanted - slack;
    reach.extend_low = !reach.low_edge_found && !reaches_low;
    reach.extend_high = !reach.high_edge_found && !reaches_high;
    return reach;
}
