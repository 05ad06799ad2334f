// The bandwidth from the search sweep: the impedance interpolated between
// its points, refined by more runs where the interpolation is unsure.
#include "nec/model_bandwidth.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "model/bands.h"
#include "nec/nec_figures.h"
#include "nec/nec_number_text.h"

namespace {

// Two frequencies this close (a tenth of a millionth of the frequency) are
// the same point: decks print their frequencies to 7 digits.
bool same_frequency(double a, double b) { return std::abs(a - b) <= 1e-7 * std::max(std::abs(a), std::abs(b)); }

// Gives one SWR point for each impedance, in the same order; bandwidth_refinements relies on this
// to compare several curves index by index.
std::vector<NecSwrPoint> swr_points(std::span<const Impedance> points, double z0_ohm) {
    std::vector<NecSwrPoint> swr;
    swr.reserve(points.size());
    for (const Impedance& point : points) {
        swr.push_back({point.frequency_mhz, nec_swr(point.resistance_ohm, point.reactance_ohm, z0_ohm)});
    }
    return swr;
}

// Of points at exactly the same frequency the one listed first stays, as the sort is stable and
// unique keeps the first of a run. Two points left at one frequency would make the interpolation
// divide by zero.
void sort_and_drop_repeats(std::vector<Impedance>& points) {
    std::stable_sort(points.begin(), points.end(),
                     [](const Impedance& a, const Impedance& b) { return a.frequency_mhz < b.frequency_mhz; });
    const auto repeats = std::unique(points.begin(), points.end(), [](const Impedance& a, const Impedance& b) {
        return same_frequency(a.frequency_mhz, b.frequency_mhz);
    });
    points.erase(repeats, points.end());
}

// The parabola through three points (Lagrange's form) at f, of one figure.
double parabola(const Impedance& a, const Impedance& b, const Impedance& c, double f, double Impedance::*figure) {
    // (in double: the figures hold 5 digits, and this runs for every
    // interpolated point)
    const double fa = a.frequency_mhz, fb = b.frequency_mhz, fc = c.frequency_mhz;
    // The three frequencies must differ. At fa the second and third terms vanish and a's own
    // figure comes back. With figures 10, 20 and 40 at 1, 2 and 3 MHz, f = 2.5 gives -1.25 + 15 +
    // 15 = 28.75, where a straight line gives 30.
    return a.*figure * (f - fb) * (f - fc) / ((fa - fb) * (fa - fc)) +
           b.*figure * (f - fa) * (f - fc) / ((fb - fa) * (fb - fc)) +
           c.*figure * (f - fa) * (f - fb) / ((fc - fa) * (fc - fb));
}

// One figure between points i and i + 1 at f: along the straight line,
// the parabola through the point before, the one through the point after,
// or their mean (either alone where the other has no point).
enum class Path { straight, before, after, mean };

// Point i + 1 must exist; along stops before the last point for this reason. With just two points
// every path is the straight line.
double between(std::span<const Impedance> points, std::size_t i, double f, double Impedance::*figure, Path path) {
    const Impedance& low = points[i];
    const Impedance& high = points[i + 1];
    const bool before = i > 0;
    const bool after = i + 2 < points.size();
    if (path == Path::straight || (!before && !after)) {
        const long double fraction = (f - low.frequency_mhz) / (high.frequency_mhz - low.frequency_mhz);
        return static_cast<double>(low.*figure + fraction * (high.*figure - low.*figure));
    }
    const auto by_before = [&] { return parabola(points[i - 1], low, high, f, figure); };
    const auto by_after = [&] { return parabola(low, high, points[i + 2], f, figure); };
    // In the first and last intervals one neighbour is lacking, so before, after and mean all give
    // the same parabola there, and just the straight line can disagree with it.
    if (!after || path == Path::before) return before ? by_before() : by_after();
    if (!before || path == Path::after) return by_after();
    return (by_before() + by_after()) / 2;
}

// The frequencies depend on the points and the design frequency, not on the path, so the lists for
// different paths match index by index.
std::vector<Impedance> along(std::span<const Impedance> points, double design_mhz, Path path) {
    std::vector<Impedance> dense;
    const double step = design_mhz * kInterpolatedStep;
    for (std::size_t i = 0; i < points.size(); ++i) {
        dense.push_back(points[i]);
        if (i + 1 == points.size()) break;
        const double gap = points[i + 1].frequency_mhz - points[i].frequency_mhz;
        // At 14 MHz the step is 0.007 MHz, so a gap of 0.14 MHz has 20 intervals and 19 new
        // points. The 1e-9 keeps a rounding error just above 20 from making it 21. A gap no wider
        // than the step gets no point.
        const int intervals = static_cast<int>(std::ceil(gap / step - 1e-9));
        for (int k = 1; k < intervals; ++k) {
            const double f = points[i].frequency_mhz + gap * k / intervals;
            dense.push_back({f, between(points, i, f, &Impedance::resistance_ohm, path),
                             between(points, i, f, &Impedance::reactance_ohm, path)});
        }
    }
    return dense;
}

// Where nec_bandwidth gives no result, the edges of an empty curve take its place, so the
// comparisons need no case of their own.
NecBandwidth edges_of(std::span<const NecSwrPoint> swr, double design_mhz) {
    return nec_bandwidth(swr, design_mhz).value_or(NecBandwidth{0, 0, nec_swr_edges({}, 2), nec_swr_edges({}, 1.5)});
}

}  // namespace

std::vector<Impedance> interpolated_points(std::span<const Impedance> points, double design_mhz, bool curved) {
    return along(points, design_mhz, curved ? Path::mean : Path::straight);
}

// Draws the SWR curve along four paths, collects the intervals where the paths disagree, and
// returns the sweeps to run there. An empty result means the points will do. The points must be in
// rising order without repeats, as model_bandwidth leaves them.
std::vector<NecSweep> bandwidth_refinements(std::span<const Impedance> points, double design_mhz, double z0_ohm) {
    const double step = design_mhz * kRefinedStep;
    std::vector<std::size_t> brackets;
    const auto unsure = [&](const std::optional<double>& a, const std::optional<double>& b) {
        // An edge one way finds and the other not, or the two apart.
        if (a.has_value() != b.has_value()) return a ? a : b;
        // At 14 MHz two edges may lie 0.0028 MHz apart before they count as unsure. The first edge
        // is returned, and its frequency picks the interval to refine.
        if (a && std::abs(*a - *b) > design_mhz * kEdgeDisagreement) return a;
        return std::optional<double>{};
    };
    // The mean of the parabolas against the straight line, and the two
    // parabolas against each other: either pair apart says the points are
    // too far apart for the impedance's turn there.
    const std::vector<NecSwrPoint> curved = swr_points(along(points, design_mhz, Path::mean), z0_ohm);
    const std::vector<NecSwrPoint> straight_swr = swr_points(along(points, design_mhz, Path::straight), z0_ohm);
    const NecBandwidth mean = edges_of(curved, design_mhz);
    const NecBandwidth straight = edges_of(straight_swr, design_mhz);
    const std::vector<NecSwrPoint> before_swr = swr_points(along(points, design_mhz, Path::before), z0_ohm);
    const std::vector<NecSwrPoint> after_swr = swr_points(along(points, design_mhz, Path::after), z0_ohm);
    const NecBandwidth by_before = edges_of(before_swr, design_mhz);
    const NecBandwidth by_after = edges_of(after_swr, design_mhz);
    std::vector<std::pair<NecSwrEdges, NecSwrEdges>> pairs;
    for (const NecBandwidth* other : {&straight}) {
        pairs.push_back({mean.two_to_one, other->two_to_one});
        pairs.push_back({mean.one_and_a_half, other->one_and_a_half});
    }
    pairs.push_back({by_before.two_to_one, by_after.two_to_one});
    pairs.push_back({by_before.one_and_a_half, by_after.one_and_a_half});
    for (const auto& [c, s] : pairs) {
        for (const std::optional<double>& edge : {unsure(c.low_mhz, s.low_mhz), unsure(c.high_mhz, s.high_mhz)}) {
            if (!edge) continue;
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                if (*edge >= points[i].frequency_mhz && *edge <= points[i + 1].frequency_mhz) {
                    // At 14 MHz the refining step is 0.014 MHz, so a gap up to 0.021 MHz is left
                    // as it is. An edge exactly on a shared point is credited to the lower
                    // interval alone, because the search stops there.
                    if (points[i + 1].frequency_mhz - points[i].frequency_mhz > 1.5 * step) brackets.push_back(i);
                    break;
                }
            }
        }
    }
    // And wherever the SWR could be under 2 between two points and the
    // paths disagree about it: a dip the points step over (a beam's second
    // resonance) may hold the lowest SWR.
    const auto apart = [](double a, double b) {
        // Settled before the subtraction, since infinity less infinity is not a number: two
        // infinite SWRs agree, and an infinite one against a finite one disagrees.
        if (!std::isfinite(a) || !std::isfinite(b)) return std::isfinite(a) != std::isfinite(b);
        // The allowance is a fraction of the smaller SWR: 1.90 and 1.96 differ by 0.06, more than
        // 0.057, so they are apart.
        return std::abs(a - b) > kSwrDisagreement * std::min(a, b);
    };
    for (std::size_t j = 0; j < curved.size(); ++j) {
        const double lowest = std::min({curved[j].swr, straight_swr[j].swr, before_swr[j].swr, after_swr[j].swr});
        // Written as a negation so that a value that is not a number is passed over too.
        if (!(lowest < 2)) continue;
        if (!apart(curved[j].swr, straight_swr[j].swr) && !apart(before_swr[j].swr, after_swr[j].swr)) continue;
        // Finds the first modelled point above this frequency; the one before it starts the
        // interval. At the last point there is none above, and the loop moves on.
        const auto above = std::upper_bound(points.begin(), points.end(), curved[j].frequency_mhz,
                                            [](double f, const Impedance& point) { return f < point.frequency_mhz; });
        if (above == points.begin() || above == points.end()) continue;
        const auto i = static_cast<std::size_t>(above - points.begin() - 1);
        if (points[i + 1].frequency_mhz - points[i].frequency_mhz > 1.5 * step) brackets.push_back(i);
    }
    // One interval can be marked by several edges and by many interpolated points. Sorting first
    // lets unique drop all the repeats, so each interval is modelled once.
    std::sort(brackets.begin(), brackets.end());
    brackets.erase(std::unique(brackets.begin(), brackets.end()), brackets.end());
    std::vector<NecSweep> sweeps;
    // The band's edges, each modelled itself where the SWR the two give
    // there differs by more than a percent.
    if (const auto curved_band = nec_band_edge_swr(curved, design_mhz, bands())) {
        const auto straight_band = nec_band_edge_swr(straight_swr, design_mhz, bands());
        for (const auto& [edge, a, b] : {std::tuple{curved_band->band.low_mhz, curved_band->low_edge_swr,
                                                    straight_band->low_edge_swr},
                                         std::tuple{curved_band->band.high_mhz, curved_band->high_edge_swr,
                                                    straight_band->high_edge_swr}}) {
            // The allowance is a fraction of the curve's SWR: 1.80 against 1.82 differs by 0.02,
            // more than 0.018, so the edge gets its own run.
            if (a && b && std::abs(*a - *b) > kBandEdgeDisagreement * *a) {
                // A sweep of one frequency, with no step. It is rounded as Batch::run rounds a
                // start, so the point that comes back carries this same frequency.
                sweeps.push_back({nec_rounded(edge, kSinglePrecisionDigits), 0, 1});
            }
        }
    }
    for (const std::size_t i : brackets) {
        const double gap = points[i + 1].frequency_mhz - points[i].frequency_mhz;
        // Both ends are modelled already, so the sweep starts one interval in and has one run
        // fewer than intervals: at 14 MHz a gap of 0.14 MHz makes 10 intervals and 9 runs. Every
        // gap here exceeds 1.5 steps, so there is at least one run.
        const int intervals = static_cast<int>(std::ceil(gap / step - 1e-9));
        sweeps.push_back({points[i].frequency_mhz + gap / intervals, gap / intervals, intervals - 1});
    }
    return sweeps;
}

std::vector<Impedance> refined_points(std::span<const Impedance> points, std::span<const Impedance> refined) {
    std::vector<Impedance> joined;
    for (const Impedance& point : points) {
        // The first and last refined points bound the span, so they must come in rising order.
        // Points on the bounds are replaced too; with nothing refined, all the points stay.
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
    bandwidth.sweep = swr_points(interpolated_points(points, design_mhz, true), z0_ohm);
    // Without a result the edges keep the empty state they were initialised with.
    if (const auto edges = nec_bandwidth(bandwidth.sweep, design_mhz)) bandwidth.edges = *edges;
    bandwidth.band = nec_band_edge_swr(bandwidth.sweep, design_mhz, bands());
    return bandwidth;
}

// Sorts the search's points, refines them where needed, then works out the bandwidth. With no
// points it succeeds and leaves the bandwidth untouched; when the batch fails, the points hold the
// search's alone.
bool model_bandwidth(const AntennaModel& model, const ModelSettings& settings, NecEngine& engine,
                     const SweepRun& search, double design_mhz, int density,
                     std::optional<ModelBandwidth>& bandwidth, std::vector<Impedance>& points, int& runs,
                     int& bandwidth_runs, std::string& error) {
    points = search.points;
    sort_and_drop_repeats(points);
    if (points.empty()) return true;
    const std::vector<NecSweep> refinements = bandwidth_refinements(points, design_mhz, settings.z0_ohm);
    if (!refinements.empty()) {
        Batch refining(model, settings, engine);
        std::vector<std::size_t> placed;
        // The scale of 1.0 keeps the model's own lengths, and no pattern is asked for. The places
        // are kept because the results are looked up by them after the run.
        for (const NecSweep& sweep : refinements) placed.push_back(refining.add(1.0, sweep, std::nullopt, density));
        const int before = runs;
        if (!refining.run(engine, error, runs)) return false;
        // The difference is taken because runs is a running total, and a sweep split over the
        // cores counts as several runs.
        bandwidth_runs += runs - before;
        // Joined one sweep at a time: a single join of them all would treat everything from the
        // first to the last as replaced and drop the search's points between separate intervals.
        for (const std::size_t place : placed) points = refined_points(points, refining.sweep(place).points);
    }
    bandwidth = bandwidth_of(points, design_mhz, settings.z0_ohm);
    return true;
}

std::vector<NecSwrPoint> bandwidth_picture_points(const ModelBandwidth& bandwidth, double design_mhz) {
    constexpr double kLeastSpan = 0.05;
    double low = design_mhz * (1 - kLeastSpan);
    double high = design_mhz * (1 + kLeastSpan);
    const NecSwrEdges& edges = bandwidth.edges.two_to_one;
    // The width needs both edges; with one missing, the 5 % either side stands.
    if (edges.low_mhz && edges.high_mhz) {
        const double margin = (*edges.high_mhz - *edges.low_mhz) / 4;
        // The band can widen the picture but not narrow it. For a 10 MHz design with edges at 9
        // and 11.4 MHz the margin is 0.6 MHz, so 8.4 to 12 MHz is shown instead of 9.5 to 10.5.
        low = std::min(low, *edges.low_mhz - margin);
        high = std::max(high, *edges.high_mhz + margin);
    }
    std::vector<NecSwrPoint> shown;
    for (const NecSwrPoint& point : bandwidth.sweep) {
        if (point.frequency_mhz >= low && point.frequency_mhz <= high) shown.push_back(point);
    }
    return shown;
}
