// SWR, resonance and beam figures from NEC results. Expressions are
// evaluated in long double, as the program's formulas are.
#include "nec/nec_figures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

// Works out the SWR, the resonance nearest a frequency and the gain figures of a pattern, without
// keeping any state between calls. The SWR and the resonance come from plain resistance and
// reactance values, the rest from one frequency's results. nec_beam_take_off goes through the
// elevations of a cut and has nec_beam_figures look up each, while nec_greatest_gain scans the
// pattern entries themselves. Where there is no figure to give, the answer is an empty optional,
// or infinity for the SWR.
double nec_swr(double resistance_ohm, double reactance_ohm, double z0_ohm) {
    if (!(resistance_ohm > 0.0)) return std::numeric_limits<double>::infinity();
    const long double r = resistance_ohm;
    const long double x = reactance_ohm;
    const long double z0 = z0_ohm;
    // |G|^2 = ((R - Z0)^2 + X^2) / ((R + Z0)^2 + X^2)
    const long double reflected = std::sqrt(((r - z0) * (r - z0) + x * x) / ((r + z0) * (r + z0) + x * x));
    // Rounding can bring the quotient to 1 for a load far from z0, and the next line would then
    // divide by 0. For 100 ohms on a 50 ohm line it is 50 / 150, and the SWR is (4/3) / (2/3) = 2.
    if (!(reflected < 1.0L)) return std::numeric_limits<double>::infinity();
    return static_cast<double>((1.0L + reflected) / (1.0L - reflected));
}

std::optional<NecResonance> nec_nearest_resonance(std::vector<NecReactancePoint> table, double asked_mhz) {
    // This must come before the sort, whose comparison gives no valid order once a frequency is
    // NaN. The table is the function's own copy, so the caller's stays as it was.
    std::erase_if(table, [](const NecReactancePoint& point) {
        return !std::isfinite(point.frequency_mhz) || !std::isfinite(point.reactance_ohm);
    });
    std::stable_sort(table.begin(), table.end(), [](const NecReactancePoint& a, const NecReactancePoint& b) {
        return a.frequency_mhz < b.frequency_mhz;
    });
    std::optional<NecResonance> nearest;
    const auto consider = [&](long double frequency, bool rising) {
        const long double offset = (frequency - asked_mhz) / asked_mhz * 100.0L;
        // A strict comparison keeps the zero found first when two are equally near, which is the
        // lower one as the table is in rising order.
        if (!nearest || std::abs(frequency - asked_mhz) < std::abs(nearest->frequency_mhz - asked_mhz)) {
            nearest = NecResonance{static_cast<double>(frequency), static_cast<double>(offset), rising};
        }
    };
    for (std::size_t index = 0; index < table.size(); ++index) {
        const NecReactancePoint& point = table[index];
        if (point.reactance_ohm == 0.0) {
            // The slope from the neighbours says which kind of zero it is.
            const double before = index > 0 ? table[index - 1].reactance_ohm : 0.0;
            const double after = index + 1 < table.size() ? table[index + 1].reactance_ohm : 0.0;
            consider(point.frequency_mhz, after > before);
            continue;
        }
        if (index + 1 == table.size()) break;
        const NecReactancePoint& next = table[index + 1];
        // A next point of exactly 0 is left to its own turn in the loop, so that it is not
        // considered twice.
        if (next.reactance_ohm == 0.0 || (point.reactance_ohm < 0.0) == (next.reactance_ohm < 0.0)) continue;
        if (next.frequency_mhz == point.frequency_mhz) continue;
        const long double f0 = point.frequency_mhz;
        const long double x0 = point.reactance_ohm;
        const long double f1 = next.frequency_mhz;
        const long double x1 = next.reactance_ohm;
        // The signs differ, so x1 - x0 cannot be 0. From -10 ohms at 14.0 MHz to 30 ohms at 14.2
        // MHz the zero lies at 14.0 + 10 * 0.2 / 40 = 14.05 MHz.
        consider(f0 + (0.0L - x0) * (f1 - f0) / (x1 - x0), x1 > x0);
    }
    return nearest;
}

std::optional<NecBeamFigures> nec_beam_figures(const NecFrequencyResult& result, double elevation_deg) {
    // The pattern counts its angle from straight up, so an elevation of 30 degrees is a theta of
    // 60.
    const double theta = 90.0 - elevation_deg;
    const std::optional<double> forward = nec_gain_dbi(result, theta, 0.0);
    const std::optional<double> back = nec_gain_dbi(result, theta, 180.0);
    if (!forward || !back) return std::nullopt;
    return NecBeamFigures{*forward, *back, static_cast<double>(static_cast<long double>(*forward) - *back)};
}

std::optional<NecTakeOff> nec_beam_take_off(const NecFrequencyResult& result, const NecPatternCut& cut) {
    std::optional<NecTakeOff> best;
    for (int step = 0; step < cut.elevations; ++step) {
        const double elevation = cut.elevation_deg + step * cut.elevation_step_deg;
        const std::optional<NecBeamFigures> figures = nec_beam_figures(result, elevation);
        // Elevations that lack either direction are passed over, and of equal forward gains the
        // first in the cut stays.
        if (figures && (!best || figures->forward_dbi > best->figures.forward_dbi)) best = NecTakeOff{elevation, *figures};
    }
    return best;
}

std::optional<NecGreatestGain> nec_greatest_gain(const NecFrequencyResult& result) {
    constexpr double kNoGain = -999.0;  // nec2c prints -999.99 where there is none
    std::optional<NecGreatestGain> best;
    for (const NecGain& gain : result.pattern) {
        if (!std::isfinite(gain.total_dbi) || gain.total_dbi <= kNoGain) continue;
        if (best && gain.total_dbi <= best->gain_dbi) continue;
        // fmod keeps the sign of phi, so -90 stays -90 and needs the turn added below to become
        // 270.
        double azimuth = std::fmod(gain.phi_deg, 360.0);
        if (azimuth < 0) azimuth += 360.0;
        best = NecGreatestGain{90.0 - gain.theta_deg, azimuth, gain.total_dbi};
    }
    return best;
}
