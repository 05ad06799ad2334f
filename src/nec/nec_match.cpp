// The matches of a feed impedance to a line: a quarter-wave section, the L
// networks, a balun, a series coil. The pure floors keep to the standard
// headers the include check allows, so the few complex sums are written
// out on a small pair type here.
#include "nec/nec_match.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/coil/wheeler_coil.h"
#include "model/feedline/coax_transformer.h"
#include "model/feedline/q_match.h"
#include "nec/nec_figures.h"

namespace {

// Works out ways to bring a feed impedance to a line's Z0 and how well each does. Solvers fix
// every part at the design frequency as a signed reactance, positive for an inductor and negative
// for a capacitor. The network evaluation later rescales those reactances to another frequency and
// applies them to a load there, so it must be given the design frequency the parts were solved
// for. Nothing is shared between calls, and a case with no solution comes back as an empty
// optional or vector.
constexpr double kFeetToMetres = 0.3048;
constexpr double kPi = 3.141592653589793238462643383279502884;

struct Complex {
    double re, im;
};

Complex operator+(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }
Complex operator*(Complex a, Complex b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
// Multiplies through by the conjugate of b. A zero b divides by zero and gives non-finite parts
// instead of stopping, so callers must test the result where that can happen.
Complex operator/(Complex a, Complex b) {
    const double d = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}
Complex inverse(Complex a) { return Complex{1, 0} / a; }

Complex to_complex(NecImpedance z) { return {z.resistance_ohm, z.reactance_ohm}; }
NecImpedance to_impedance(Complex z) { return {z.re, z.im}; }

// With the frequency left in MHz, ohms divided by this give uH directly, and the capacitor formula
// needs a factor of 1e6 to give pF: at 10 MHz, +50 ohms is about 0.796 uH and -50 ohms about 318
// pF.
double two_pi_f(double mhz) { return 2 * kPi * mhz; }

// The part of a reactance at the design frequency.
NecPart part_of(double reactance_ohm, double design_mhz) {
    if (reactance_ohm > 0) return {NecPartKind::inductor, reactance_ohm, reactance_ohm / two_pi_f(design_mhz)};
    if (reactance_ohm < 0) return {NecPartKind::capacitor, reactance_ohm, 1e6 / (two_pi_f(design_mhz) * -reactance_ohm)};
    return {};
}

// A shunt susceptance as a part: none for 0.
NecPart shunt_part_of(double susceptance_s, double design_mhz) {
    // Without this, -1 / 0 would be an infinite reactance and be taken for a real part. Otherwise
    // the minus sign makes a positive susceptance a capacitor.
    if (susceptance_s == 0) return {};
    return part_of(-1 / susceptance_s, design_mhz);
}

// A part's reactance at another frequency.
double reactance_at(const NecPart& part, double design_mhz, double frequency_mhz) {
    switch (part.kind) {
        case NecPartKind::inductor: return part.reactance_ohm * frequency_mhz / design_mhz;
        case NecPartKind::capacitor: return part.reactance_ohm * design_mhz / frequency_mhz;
        case NecPartKind::none: break;
    }
    return 0;
}

// Through a shunt part: the admittance of its reactance added.
Complex across(Complex z, const NecPart& shunt, double design_mhz, double frequency_mhz) {
    // An absent part has reactance 0, which the division below would turn into an infinite
    // admittance, a short instead of nothing.
    if (shunt.kind == NecPartKind::none) return z;
    const double x = reactance_at(shunt, design_mhz, frequency_mhz);
    return inverse(inverse(z) + Complex{0, -1 / x});
}

Complex in_series(Complex z, const NecPart& series, double design_mhz, double frequency_mhz) {
    return z + Complex{0, reactance_at(series, design_mhz, frequency_mhz)};
}

int low_pass_rank(const NecLNetwork& network) { return network.low_pass() ? 0 : 1; }

}  // namespace

NecImpedance nec_line_input(NecImpedance load, double line_ohm, double electrical_deg) {
    const double t = std::tan(electrical_deg * kPi / 180);
    const Complex zl = to_complex(load);
    const Complex zc{line_ohm, 0};
    // At 90 degrees the rounded angle gives a tangent near 1.6e16, not infinity, hence the
    // threshold. The limit of the general formula is then Zc^2 / ZL, free of huge terms: 100 ohms
    // through a 75 ohm line becomes 56.25 ohms.
    if (!std::isfinite(t) || std::abs(t) > 1e15) return to_impedance(zc * zc / zl);  // a quarter wave
    return to_impedance(zc * (zl + Complex{0, line_ohm * t}) / (zc + Complex{0, t} * zl));
}

std::optional<NecQuarterWaveMatch> nec_quarter_wave_match(NecImpedance load, double z0_ohm, double design_mhz,
                                                          double velocity_factor) {
    // Written as !(x > 0) so that NaN is turned away along with zero and negatives.
    if (!(load.resistance_ohm > 0) || !(z0_ohm > 0) || !(design_mhz > 0)) return std::nullopt;
    const double ideal = q_match_figures(static_cast<float>(load.resistance_ohm), static_cast<float>(z0_ohm)).section_impedance;
    double nearest = kCommonLineOhms[0];
    for (const double line : kCommonLineOhms) {
        // The logarithm compares ratios: for an ideal of 62 ohms, 75 wins (ratio 1.21) over 50
        // (ratio 1.24), though 50 is closer in ohms. A tie keeps the earlier line in the list.
        if (std::abs(std::log(line / ideal)) < std::abs(std::log(nearest / ideal))) nearest = line;
    }
    const NecImpedance seen = nec_line_input(load, nearest, 90);
    const double feet =
        quarter_wave_figures(static_cast<float>(velocity_factor), static_cast<float>(design_mhz)).length_feet;
    // Only a flag for the caller: a strongly reactive load still gets a result, and its reactance
    // is counted in the SWR.
    return NecQuarterWaveMatch{.nearly_resistive = std::abs(load.reactance_ohm) <= kNearlyResistive * load.resistance_ohm,
                               .ideal_ohm = ideal,
                               .line_ohm = nearest,
                               .swr = nec_swr(seen.resistance_ohm, seen.reactance_ohm, z0_ohm),
                               .velocity_factor = velocity_factor,
                               .length_feet = feet,
                               .length_m = feet * kFeetToMetres};
}

bool NecLNetwork::low_pass() const {
    // One absent part is allowed on either side, but a network with no parts at all does not count
    // as low-pass.
    return series.kind != NecPartKind::capacitor && shunt.kind != NecPartKind::inductor &&
           !(series.kind == NecPartKind::none && shunt.kind == NecPartKind::none);
}

std::vector<NecLNetwork> nec_l_networks(NecImpedance load, double z0_ohm, double design_mhz) {
    const double r = load.resistance_ohm, x = load.reactance_ohm;
    if (!(r > 0) || !(z0_ohm > 0) || !(design_mhz > 0)) return {};
    if (r == z0_ohm && x == 0) return {};
    std::vector<NecLNetwork> networks;
    if (r > z0_ohm) {
        // Across the load a susceptance B brings the real part of the
        // impedance down to Z0: G / (G^2 + (b + B)^2) = Z0, b + B = +-root.
        const Complex y = inverse(to_complex(load));
        // For 200 ohms on 50, G is 0.005 S and the root 0.00866 S. The positive sign gives a shunt
        // capacitor of -115.5 ohms, leaves 50 - j86.6, and so needs a series inductor of +86.6
        // ohms. The clamp at 0 keeps rounding from handing sqrt a negative number.
        const double root = std::sqrt(std::max(0.0, y.re / z0_ohm - y.re * y.re));
        for (const double sign : {1.0, -1.0}) {
            const double shunt_b = sign * root - y.im;
            const Complex z = inverse(Complex{y.re, y.im + shunt_b});
            networks.push_back({part_of(-z.im, design_mhz), shunt_part_of(shunt_b, design_mhz), true});
        }
    } else {
        // In series with the load a reactance makes the admittance's real
        // part 1 / Z0: R / (R^2 + (x + X)^2) = 1 / Z0, x + X = +-root; the
        // shunt part across the line cancels what susceptance is left.
        const double root = std::sqrt(std::max(0.0, r * (z0_ohm - r)));
        for (const double sign : {1.0, -1.0}) {
            // The root is 0 when R equals Z0; both signs then give the same network, so the second
            // is dropped.
            if (sign < 0 && root == 0) break;
            const double series_x = sign * root - x;
            // The series part has already brought the load to R +- j root. For 25 ohms on 50 the
            // root is 25, the admittance 0.02 - j0.02 S, and the shunt part a capacitor of -50
            // ohms.
            const Complex y = inverse(Complex{r, sign * root});
            networks.push_back({part_of(series_x, design_mhz), shunt_part_of(-y.im, design_mhz), false});
        }
    }
    // Stable, so that two networks of equal rank keep the order of the loop, positive root first.
    std::stable_sort(networks.begin(), networks.end(),
                     [](const NecLNetwork& a, const NecLNetwork& b) { return low_pass_rank(a) < low_pass_rank(b); });
    return networks;
}

NecImpedance nec_l_network_input(const NecLNetwork& network, NecImpedance load, double design_mhz,
                                 double frequency_mhz) {
    Complex z = to_complex(load);
    if (network.shunt_across_load) {
        // Parts are applied from the load outwards, so the nesting must follow shunt_across_load;
        // swapping the two steps would describe a different network.
        z = in_series(across(z, network.shunt, design_mhz, frequency_mhz), network.series, design_mhz, frequency_mhz);
    } else {
        z = across(in_series(z, network.series, design_mhz, frequency_mhz), network.shunt, design_mhz, frequency_mhz);
    }
    return to_impedance(z);
}

double nec_swr_after_l_network(const NecLNetwork& network, NecImpedance load, double z0_ohm, double design_mhz,
                               double frequency_mhz) {
    const NecImpedance seen = nec_l_network_input(network, load, design_mhz, frequency_mhz);
    // A division by zero on the way, as with a load of 0 ohms behind a shunt part, is reported as
    // an infinite SWR, so comparisons do not meet a NaN.
    if (!std::isfinite(seen.resistance_ohm) || !std::isfinite(seen.reactance_ohm)) {
        return std::numeric_limits<double>::infinity();
    }
    return nec_swr(seen.resistance_ohm, seen.reactance_ohm, z0_ohm);
}

std::optional<NecBalun> nec_balun(NecImpedance load, double z0_ohm) {
    if (!(z0_ohm > 0)) return std::nullopt;
    const double one = nec_swr(load.resistance_ohm, load.reactance_ohm, z0_ohm);
    const double four = nec_swr(load.resistance_ohm / 4, load.reactance_ohm / 4, z0_ohm);
    // A tie goes to 1:1. On 50 ohms, a 200 ohm load has SWR 4 directly and 1 through 4:1, while
    // 100 ohms has 2 either way and fails the limit below.
    const NecBalun best = four < one ? NecBalun{4, four} : NecBalun{1, one};
    if (!(best.swr < 1.5)) return std::nullopt;
    return best;
}

std::optional<NecSeriesCoil> nec_series_coil(NecImpedance load, double design_mhz, double diameter_in,
                                             double turns_per_inch) {
    if (!(load.reactance_ohm < 0) || !(design_mhz > 0)) return std::nullopt;
    const double inductance = -load.reactance_ohm / two_pi_f(design_mhz);
    // The winding is worked in single precision, while the inductance returned keeps its double
    // value.
    const WheelerCoil coil = wheeler_turns(static_cast<float>(inductance), static_cast<float>(diameter_in),
                                           static_cast<float>(turns_per_inch));
    return NecSeriesCoil{inductance, diameter_in, turns_per_inch, coil.turns, coil.length_in};
}
