// The beam's figures from its pattern cuts: the main lobe and its -3 dB
// edges, the front-to-back and front-to-rear ratios, the cuts read from
// nec2c's output and the elevation cut's RP card.
#include "nec/nec_pattern_figures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "nec/nec_number_text.h"

namespace {

// Angles printed with two decimals match to this.
constexpr double kSameAngle = 0.005;

// The angle in 0 to below 360. std::fmod keeps the sign, so -30 stays -30 and needs a turn added
// to become 330. A tiny negative angle would end up at 360 or just under it; it is taken as 0, so
// that one direction does not get two values.
double modulo_360(double angle) {
    double turned = std::fmod(angle, 360.0);
    if (turned < 0) turned += 360.0;
    if (turned >= 360.0 - 1e-9) turned = 0;
    return turned;
}

// A cut in ascending angle, a repeated angle once, and whether it closes
// into a circle (then its angles are modulo 360).
struct Cut {
    std::vector<NecCutPoint> points;
    bool circle = false;

    std::size_t size() const { return points.size(); }
    // The angle of point i counted on from point 0, for i beyond the last
    // (a circle only): one turn further.
    double angle(std::ptrdiff_t i) const {
        const auto n = static_cast<std::ptrdiff_t>(points.size());
        // Whole turns, rounded down also for negative i, as C++ division rounds towards zero. With
        // n = 4, i = -1 gives turn -1 and point 3, less 360 degrees; i = -4 gives turn -1 and
        // point 0. The points must not be empty.
        const std::ptrdiff_t turns = (i >= 0 ? i / n : -((-i + n - 1) / n));
        return points[static_cast<std::size_t>(i - turns * n)].angle_deg + 360.0 * static_cast<double>(turns);
    }
    double gain(std::ptrdiff_t i) const {
        const auto n = static_cast<std::ptrdiff_t>(points.size());
        // The inner remainder is negative for negative i; adding n and taking it again brings the
        // index into range: -1 of 4 points gives 3.
        return points[static_cast<std::size_t>(((i % n) + n) % n)].gain_dbi;
    }
};


// Tries the points as a circle first and falls back to a sector, which keeps the angles as given.
Cut make_cut(std::span<const NecCutPoint> given) {
    std::vector<NecCutPoint> turned;
    for (const NecCutPoint& point : given) turned.push_back({modulo_360(point.angle_deg), point.gain_dbi});
    turned = nec_ascending_once(std::move(turned));
    // 360 and 0 are one direction.
    if (turned.size() > 1 && turned.back().angle_deg > 360.0 - kSameAngle) turned.pop_back();
    if (turned.size() >= 3) {
        double smallest = 360, largest = 0;
        for (std::size_t i = 0; i < turned.size(); ++i) {
            // The last point's neighbour is the first, one turn on. Points at 0, 90, 180 and 270
            // have four gaps of 90 and close. A cut from -90 to 90 every 2 degrees leaves a gap of
            // 180 between 90 and 270, so it stays a sector.
            const double next = i + 1 < turned.size() ? turned[i + 1].angle_deg : turned[0].angle_deg + 360;
            const double gap = next - turned[i].angle_deg;
            smallest = std::min(smallest, gap);
            largest = std::max(largest, gap);
        }
        if (largest <= 2 * smallest) return {std::move(turned), true};
    }
    // Built from the given angles, not the turned ones: modulo 360 would tear a sector from -90 to
    // 90 into two pieces.
    return {nec_ascending_once({given.begin(), given.end()}), false};
}

// The angle between points a and b (neighbours, in either order) where the
// gain, linear in dB, reaches `level`; a's gain is above it, b's not.
double level_crossing(const Cut& cut, std::ptrdiff_t a, std::ptrdiff_t b, double level) {
    const double ga = cut.gain(a), gb = cut.gain(b);
    // As a's gain is above the level and b's is not, the divisor is positive and the fraction lies
    // between 0 and 1. Gains of 10 and 6 dBi at 30 and 40 degrees reach 7 dBi at 0.75 of the way,
    // 37.5 degrees.
    const double fraction = (ga - level) / (ga - gb);
    return cut.angle(a) + fraction * (cut.angle(b) - cut.angle(a));
}

std::optional<double> gain_at(const Cut& cut, double angle) {
    if (cut.points.empty()) return std::nullopt;
    if (cut.circle) angle = modulo_360(angle);
    const auto n = static_cast<std::ptrdiff_t>(cut.size());
    if (!cut.circle && (angle < cut.angle(0) - kSameAngle || angle > cut.angle(n - 1) + kSameAngle)) {
        return std::nullopt;
    }
    // An angle before the first point lies in the stretch across 360. With points from 5 to 355,
    // angle 2 becomes 362, between 355 and 365.
    if (cut.circle && angle < cut.angle(0)) angle += 360;
    // A circle has one stretch more than a sector: from the last point to the first, one turn on.
    const std::ptrdiff_t last = cut.circle ? n : n - 1;
    for (std::ptrdiff_t i = 0; i < last; ++i) {
        const double from = cut.angle(i), to = cut.angle(i + 1);
        if (angle > to) continue;
        if (std::abs(angle - from) <= kSameAngle * 1e-3) return cut.gain(i);
        // The clamp serves an angle just before a sector's first point, let through by the
        // tolerance above: it gets the first gain, not an extrapolated one.
        const double fraction = std::clamp((angle - from) / (to - from), 0.0, 1.0);
        return cut.gain(i) + fraction * (cut.gain(i + 1) - cut.gain(i));
    }
    // Reached for a cut of one point, which has no stretch, and for an angle just past a sector's
    // end.
    return cut.gain(n - 1);
}

std::optional<NecMainLobe> main_lobe(const Cut& cut) {
    if (cut.points.empty()) return std::nullopt;
    const auto n = static_cast<std::ptrdiff_t>(cut.size());
    std::ptrdiff_t peak = 0;
    for (std::ptrdiff_t i = 1; i < n; ++i) {
        // Of equal peaks the one at the lowest angle is kept.
        if (cut.gain(i) > cut.gain(peak)) peak = i;
    }
    NecMainLobe lobe;
    lobe.peak_deg = cut.angle(peak);
    lobe.peak_dbi = cut.gain(peak);
    const double level = lobe.peak_dbi - 3;
    lobe.never_3db_down = std::none_of(cut.points.begin(), cut.points.end(),
                                       [&](const NecCutPoint& point) { return point.gain_dbi <= level; });
    if (lobe.never_3db_down) return lobe;
    std::optional<double> high, low;
    // On a circle the walk may pass the last point, but ends before it returns to the peak; a
    // sector's ends at its last point.
    const std::ptrdiff_t high_end = cut.circle ? peak + n : n;
    for (std::ptrdiff_t i = peak + 1; i < high_end; ++i) {
        if (cut.gain(i) <= level) {
            // The first sample at or below the level ends the walk, so the one before it is still
            // above, as level_crossing requires.
            high = level_crossing(cut, i - 1, i, level);
            break;
        }
    }
    // On a circle the index may go below 0; Cut::angle then gives angles less one turn, so they
    // keep falling across 0.
    const std::ptrdiff_t low_end = cut.circle ? peak - n : -1;
    for (std::ptrdiff_t i = peak - 1; i > low_end; --i) {
        if (cut.gain(i) <= level) {
            low = level_crossing(cut, i + 1, i, level);
            break;
        }
    }
    // Taken before the edges are brought into 0 to 360. For a peak at 0 with edges at -30 and 30
    // the width is 60, while the low edge is reported as 330. In a sector one edge may be missing,
    // and then so is the width.
    if (high && low) lobe.beamwidth_deg = *high - *low;
    if (high) lobe.high_edge_deg = cut.circle ? modulo_360(*high) : *high;
    if (low) lobe.low_edge_deg = cut.circle ? modulo_360(*low) : *low;
    return lobe;
}

}  // namespace

std::optional<NecMainLobe> nec_main_lobe(std::span<const NecCutPoint> cut) { return main_lobe(make_cut(cut)); }

std::optional<double> nec_cut_gain(std::span<const NecCutPoint> cut, double angle_deg) {
    return gain_at(make_cut(cut), angle_deg);
}

std::optional<NecAzimuthFigures> nec_azimuth_figures(std::span<const NecCutPoint> azimuth_cut) {
    const Cut cut = make_cut(azimuth_cut);
    const std::optional<NecMainLobe> lobe = main_lobe(cut);
    if (!lobe) return std::nullopt;
    NecAzimuthFigures figures{*lobe, std::nullopt, std::nullopt};
    const double forward = lobe->peak_deg;
    if (const auto back = gain_at(cut, forward + 180)) figures.front_to_back_db = lobe->peak_dbi - *back;
    // The two ends are interpolated, as there may be no sample exactly there. When a sector holds
    // both, it holds all between them.
    const auto rear_start = gain_at(cut, forward + 120);
    const auto rear_end = gain_at(cut, forward + 240);
    if (rear_start && rear_end) {
        double strongest = std::max(*rear_start, *rear_end);
        for (const NecCutPoint& point : cut.points) {
            // A sector's angles are compared without turning, just as gain_at looked up its two
            // ends.
            const double away = cut.circle ? modulo_360(point.angle_deg - forward) : point.angle_deg - forward;
            if (away > 120 && away < 240) strongest = std::max(strongest, point.gain_dbi);
        }
        figures.front_to_rear_db = lobe->peak_dbi - strongest;
    }
    return figures;
}

std::optional<NecPatternFigures> nec_pattern_figures(std::span<const NecCutPoint> azimuth_cut,
                                                     std::span<const NecCutPoint> elevation_cut) {
    const std::optional<NecAzimuthFigures> azimuth = nec_azimuth_figures(azimuth_cut);
    const std::optional<NecMainLobe> elevation = nec_main_lobe(elevation_cut);
    // Only an empty cut stops this; a ratio that could not be formed is passed on as none.
    if (!azimuth || !elevation) return std::nullopt;
    return NecPatternFigures{.gain_dbi = std::max(azimuth->lobe.peak_dbi, elevation->peak_dbi),
                             .azimuth_deg = azimuth->lobe.peak_deg,
                             .elevation_deg = elevation->peak_deg,
                             .azimuth_lobe = azimuth->lobe,
                             .elevation_lobe = *elevation,
                             .front_to_back_db = azimuth->front_to_back_db,
                             .front_to_rear_db = azimuth->front_to_rear_db};
}

std::vector<NecCutPoint> nec_azimuth_cut(const NecFrequencyResult& result, double elevation_deg) {
    std::vector<NecCutPoint> cut;
    for (const NecGain& gain : result.pattern) {
        // Compares theta as printed: a row with negative theta, which points to the opposite
        // azimuth, is not turned round to match.
        if (std::abs(gain.theta_deg - (90.0 - elevation_deg)) <= kSameAngle) {
            cut.push_back({gain.phi_deg, gain.total_dbi});
        }
    }
    return nec_ascending_once(std::move(cut));
}

std::vector<NecCutPoint> nec_elevation_cut(const NecFrequencyResult& result, double azimuth_deg) {
    std::vector<NecCutPoint> cut;
    for (const NecGain& gain : result.pattern) {
        const double apart = modulo_360(gain.phi_deg - azimuth_deg);
        // A phi just below the azimuth comes out near 360, not near 0, so both ends are tested.
        if (apart <= kSameAngle || apart >= 360.0 - kSameAngle) cut.push_back({90.0 - gain.theta_deg, gain.total_dbi});
    }
    return nec_ascending_once(std::move(cut));
}

NecPatternCut nec_full_azimuth_cut(double elevation_deg, double step_deg) {
    return NecPatternCut{.elevation_deg = elevation_deg, .azimuth_step_deg = step_deg};
}

std::string nec_elevation_cut_card(const NecElevationCut& cut) {
    const double from = cut.all_round ? -180.0 : -90.0;
    // Theta runs from `from` to its opposite, both ends included: every 2 degrees that is 91
    // points over a ground and 181 all round. Rounding absorbs the division's last bits, which a
    // plain cast could turn into one point fewer.
    const int count = static_cast<int>(std::lround(-2 * from / cut.step_deg)) + 1;
    return "RP 0 " + std::to_string(count) + " 1 1000 " + nec_number_text(from, 9) + " " +
           nec_number_text(cut.azimuth_deg, 9) + " " + nec_number_text(cut.step_deg, 9) + " 0\n";
}

std::vector<NecCutPoint> nec_ascending_once(std::vector<NecCutPoint> points) {
    // Stable, so that points of equal angle keep their given order and the first one's gain
    // survives below.
    std::stable_sort(points.begin(), points.end(),
                     [](const NecCutPoint& a, const NecCutPoint& b) { return a.angle_deg < b.angle_deg; });
    std::vector<NecCutPoint> once;
    for (const NecCutPoint& point : points) {
        // Measured from the last point kept, not the last one seen: of 0, 0.004 and 0.008, the
        // points 0 and 0.008 remain.
        if (once.empty() || point.angle_deg - once.back().angle_deg > kSameAngle) once.push_back(point);
    }
    return once;
}
