// The bandwidth's sweeps: added to the first batch, joined with the search
// sweep, refined where an edge lies between points far apart.
#include "nec/model_bandwidth.h"

#include <algorithm>
#include <cmath>

#include "model/bands.h"
#include "nec/nec_figures.h"
#include "nec/nec_number_text.h"

namespace {

// Two frequencies this close (a tenth of a millionth of the frequency) are
// the same point: decks print their frequencies to 7 digits.
bool same_frequency(double a, double b) { return std::abs(a - b) <= 1e-7 * std::max(std::abs(a), std::abs(b)); }

double fine_step(double design_mhz) { return design_mhz * kBandwidthSpan * 2 / (kBandwidthPoints - 1); }

std::vector<NecSwrPoint> swr_points(std::span<const Impedance> points, double z0_ohm) {
    std::vector<NecSwrPoint> swr;
    swr.reserve(points.size());
    for (const Impedance& point : points) {
        swr.push_back({point.frequency_mhz, nec_swr(point.resistance_ohm, point.reactance_ohm, z0_ohm)});
    }
    return swr;
}

const Band* band_holding(double design_mhz) {
    for (const Band& band : bands()) {
        if (design_mhz >= band.low_mhz && design_mhz <= band.high_mhz) return &band;
    }
    return nullptr;
}

void sort_and_drop_repeats(std::vector<Impedance>& points) {
    std::stable_sort(points.begin(), points.end(),
                     [](const Impedance& a, const Impedance& b) { return a.frequency_mhz < b.frequency_mhz; });
    const auto repeats = std::unique(points.begin(), points.end(), [](const Impedance& a, const Impedance& b) {
        return same_frequency(a.frequency_mhz, b.frequency_mhz);
    });
    points.erase(repeats, points.end());
}

}  // namespace

BandwidthPlaces add_bandwidth_sweeps(Batch& batch, double design_mhz, int density, NecGround ground) {
    BandwidthPlaces places;
    const std::size_t before = batch.deck_count();
    const NecSweep fine = centred_sweep(design_mhz, kBandwidthSpan, kBandwidthPoints);
    const bool fine_sweep = !nec_soil(ground).has_value();
    if (fine_sweep) places.fine = batch.add(1.0, fine, std::nullopt, density);
    const double fine_high = fine.start_mhz + fine.step_mhz * (fine.count - 1);
    if (const Band* band = band_holding(design_mhz)) {
        if (!fine_sweep || band->low_mhz < fine.start_mhz || band->high_mhz > fine_high) {
            const double low = nec_rounded(band->low_mhz, kSinglePrecisionDigits);
            const double high = nec_rounded(band->high_mhz, kSinglePrecisionDigits);
            places.band_edges = batch.add(1.0, NecSweep{low, high - low, 2}, std::nullopt, density);
        }
    }
    places.decks = static_cast<int>(batch.deck_count() - before);
    return places;
}

std::vector<Impedance> joined_points(std::span<const Impedance> fine, std::span<const Impedance> band_edges,
                                     std::span<const Impedance> search) {
    std::vector<Impedance> points(fine.begin(), fine.end());
    points.insert(points.end(), band_edges.begin(), band_edges.end());
    for (const Impedance& point : search) {
        const bool inside = !fine.empty() && point.frequency_mhz > fine.front().frequency_mhz &&
                            point.frequency_mhz < fine.back().frequency_mhz;
        if (!inside) points.push_back(point);
    }
    sort_and_drop_repeats(points);
    return points;
}

std::vector<NecSweep> bandwidth_refinements(std::span<const Impedance> points, double design_mhz, double z0_ohm) {
    const std::vector<NecSwrPoint> swr = swr_points(points, z0_ohm);
    const double step = fine_step(design_mhz);
    std::vector<std::size_t> brackets;
    for (const double level : {2.0, 1.5}) {
        const NecSwrEdges edges = nec_swr_edges(swr, level);
        for (const std::optional<double>& edge : {edges.low_mhz, edges.high_mhz}) {
            if (!edge) continue;
            for (std::size_t i = 0; i + 1 < swr.size(); ++i) {
                if (*edge >= swr[i].frequency_mhz && *edge <= swr[i + 1].frequency_mhz) {
                    if (swr[i + 1].frequency_mhz - swr[i].frequency_mhz > 1.5 * step) brackets.push_back(i);
                    break;
                }
            }
        }
    }
    std::sort(brackets.begin(), brackets.end());
    brackets.erase(std::unique(brackets.begin(), brackets.end()), brackets.end());
    std::vector<NecSweep> sweeps;
    for (const std::size_t i : brackets) {
        const double gap = swr[i + 1].frequency_mhz - swr[i].frequency_mhz;
        const int intervals = static_cast<int>(std::ceil(gap / step - 1e-9));
        sweeps.push_back({swr[i].frequency_mhz + gap / intervals, gap / intervals, intervals - 1});
    }
    return sweeps;
}

std::vector<Impedance> refined_points(std::span<const Impedance> points, std::span<const Impedance> refined) {
    std::vector<Impedance> joined;
    for (const Impedance& point : points) {
        const bool replaced = !refined.empty() && point.frequency_mhz >= refined.front().frequency_mhz &&
                              point.frequency_mhz <= refined.back().frequency_mhz;
        if (!replaced) joined.push_back(point);
    }
    joined.insert(joined.end(), refined.begin(), refined.end());
    sort_and_drop_repeats(joined);
    return joined;
}

ModelBandwidth bandwidth_of(std::span<const Impedance> points, double design_mhz, double z0_ohm) {
    ModelBandwidth bandwidth{};
    bandwidth.sweep = swr_points(points, z0_ohm);
    if (const auto edges = nec_bandwidth(bandwidth.sweep)) bandwidth.edges = *edges;
    bandwidth.band = nec_band_edge_swr(bandwidth.sweep, design_mhz, bands());
    return bandwidth;
}

bool model_bandwidth(const AntennaModel& model, const ModelSettings& settings, NecEngine& engine,
                     const Batch& first, std::size_t search, const BandwidthPlaces& places, double design_mhz,
                     int density, std::optional<ModelBandwidth>& bandwidth, std::vector<Impedance>& points,
                     int& runs, int& bandwidth_runs, std::string& error) {
    bandwidth_runs = places.decks;
    const std::vector<Impedance> no_points;
    points = joined_points(places.fine ? first.sweep(*places.fine).points : no_points,
                           places.band_edges ? first.sweep(*places.band_edges).points : no_points,
                           first.sweep(search).points);
    if (points.empty()) return true;
    const std::vector<NecSweep> refinements = bandwidth_refinements(points, design_mhz, settings.z0_ohm);
    if (!refinements.empty()) {
        Batch refining(model, settings, engine);
        std::vector<std::size_t> placed;
        for (const NecSweep& sweep : refinements) placed.push_back(refining.add(1.0, sweep, std::nullopt, density));
        const int before = runs;
        if (!refining.run(engine, error, runs)) return false;
        bandwidth_runs += runs - before;
        for (const std::size_t place : placed) points = refined_points(points, refining.sweep(place).points);
    }
    bandwidth = bandwidth_of(points, design_mhz, settings.z0_ohm);
    return true;
}
