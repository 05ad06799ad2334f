// The matches: L networks put back with their load (worked here with
// std::complex, apart from the code under test) for loads above and below
// Z0 and either sign of X, a hand-worked network, the scaling of the parts
// off frequency; the quarter-wave section, the line's input impedance, the
// balun and the series coil.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "model/coil/wheeler_coil.h"
#include "nec/nec_figures.h"
#include "nec/nec_match.h"

namespace {

using Z = std::complex<double>;
constexpr double kDesign = 14.2;

double swr_of(Z z, double z0) { return nec_swr(z.real(), z.imag(), z0); }

// The parts' reactances at a frequency, from their values in pF and uH.
Z part_reactance(const NecPart& part, double mhz) {
    const double w = 2 * std::numbers::pi * mhz * 1e6;
    switch (part.kind) {
        case NecPartKind::inductor: return {0, w * part.value * 1e-6};
        case NecPartKind::capacitor: return {0, -1 / (w * part.value * 1e-12)};
        case NecPartKind::none: break;
    }
    return {0, 0};
}

// What the line sees through a network, from the parts' values.
Z through(const NecLNetwork& network, Z load, double mhz) {
    auto shunt = [&](Z z) {
        if (network.shunt.kind == NecPartKind::none) return z;
        return 1.0 / (1.0 / z + 1.0 / part_reactance(network.shunt, mhz));
    };
    auto series = [&](Z z) { return z + part_reactance(network.series, mhz); };
    return network.shunt_across_load ? series(shunt(load)) : shunt(series(load));
}

TEST(NecMatch, BothLNetworksMatchLoadsAboveAndBelowZ0) {
    const Z loads[] = {{200, 0}, {200, 150}, {200, -150}, {12, 0},   {12, 30}, {12, -30},
                       {50, 40}, {50, -40},  {500, -800}, {3, 120},  {75, 0},  {2000, 10}};
    for (const double z0 : {50.0, 450.0}) {
        for (const Z load : loads) {
            SCOPED_TRACE(testing::Message() << load << " on " << z0);
            const std::vector<NecLNetwork> networks = nec_l_networks({load.real(), load.imag()}, z0, kDesign);
            const bool one_solution = load.real() == z0;
            ASSERT_EQ(networks.size(), one_solution ? 1u : 2u);
            EXPECT_EQ(networks[0].shunt_across_load, load.real() > z0);
            for (const NecLNetwork& network : networks) {
                EXPECT_LT(swr_of(through(network, load, kDesign), z0), 1.05);
                EXPECT_NEAR(nec_swr_after_l_network(network, {load.real(), load.imag()}, z0, kDesign, kDesign), 1,
                            1e-9);
                for (const NecPart* part : {&network.series, &network.shunt}) {
                    EXPECT_EQ(part->kind == NecPartKind::inductor, part->reactance_ohm > 0);
                    EXPECT_EQ(part->kind == NecPartKind::capacitor, part->reactance_ohm < 0);
                    EXPECT_EQ(part->kind == NecPartKind::none, part->value == 0);
                }
            }
            // A resistive load always has a low-pass solution, and it comes
            // first; the other is then a high-pass one.
            if (load.imag() == 0 && !one_solution) {
                EXPECT_TRUE(networks[0].low_pass());
                EXPECT_FALSE(networks[1].low_pass());
            }
        }
    }
    // A matched load needs nothing; a load that takes no power cannot be
    // matched.
    EXPECT_TRUE(nec_l_networks({50, 0}, 50, kDesign).empty());
    EXPECT_TRUE(nec_l_networks({0, 30}, 50, kDesign).empty());
    EXPECT_TRUE(nec_l_networks({-5, 0}, 50, kDesign).empty());
}

TEST(NecMatch, WorksTheLowPassNetworkOfA200OhmLoad) {
    // 200 to 50 ohms: Q = sqrt(200 / 50 - 1) = sqrt 3; across the load
    // R / Q = 115.47 ohms of capacitance, in series Q Z0 = 86.60 ohms of
    // inductance.
    const std::vector<NecLNetwork> networks = nec_l_networks({200, 0}, 50, kDesign);
    ASSERT_EQ(networks.size(), 2u);
    const NecLNetwork& low_pass = networks[0];
    const double q = std::sqrt(3.0);
    const double w = 2 * std::numbers::pi * kDesign;
    EXPECT_EQ(low_pass.series.kind, NecPartKind::inductor);
    EXPECT_NEAR(low_pass.series.reactance_ohm, q * 50, 1e-9);
    EXPECT_NEAR(low_pass.series.value, q * 50 / w, 1e-9);  // 0.9706 uH
    EXPECT_EQ(low_pass.shunt.kind, NecPartKind::capacitor);
    EXPECT_NEAR(low_pass.shunt.reactance_ohm, -200 / q, 1e-9);
    EXPECT_NEAR(low_pass.shunt.value, 1e6 / (w * 200 / q), 1e-6);  // 97.06 pF
    const NecLNetwork& high_pass = networks[1];
    EXPECT_EQ(high_pass.series.kind, NecPartKind::capacitor);
    EXPECT_EQ(high_pass.shunt.kind, NecPartKind::inductor);
}

TEST(NecMatch, ScalesThePartsOffTheDesignFrequency) {
    // A series RLC load, 30 ohms, resonant at 14.2 MHz: its impedance and
    // the network's parts both move with frequency.
    const double l = 2e-6, c = 1 / (std::pow(2 * std::numbers::pi * kDesign * 1e6, 2) * l);
    auto load_at = [&](double mhz) {
        const double w = 2 * std::numbers::pi * mhz * 1e6;
        return Z{30, w * l - 1 / (w * c)};
    };
    for (const NecLNetwork& network : nec_l_networks({30, 0}, 50, kDesign)) {
        for (const double mhz : {13.9, 14.0, 14.35, 14.6}) {
            const Z load = load_at(mhz);
            const double swr = nec_swr_after_l_network(network, {load.real(), load.imag()}, 50, kDesign, mhz);
            EXPECT_NEAR(swr, swr_of(through(network, load, mhz), 50), 1e-9 * swr) << mhz;
            EXPECT_GT(swr, 1.05) << mhz;
        }
    }
}

TEST(NecMatch, GivesTheInputImpedanceOfALine) {
    struct Case {
        Z load;
        double line, degrees;
        Z input;
    };
    const Case cases[] = {
        {{100, 0}, 75, 90, {56.25, 0}},       // Zc^2 / ZL
        {{100, 30}, 75, 90, 5625.0 / Z(100, 30)},
        {{25, -10}, 50, 180, {25, -10}},      // a half wave repeats the load
        {{25, -10}, 50, 0, {25, -10}},
        {{50, 0}, 50, 37, {50, 0}},           // a matched line at any length
        {{0, 0}, 50, 45, {0, 50}},            // a shorted eighth wave: +j Zc
    };
    for (const Case& test : cases) {
        const NecImpedance input = nec_line_input({test.load.real(), test.load.imag()}, test.line, test.degrees);
        EXPECT_NEAR(input.resistance_ohm, test.input.real(), 1e-9) << test.load << " " << test.degrees;
        EXPECT_NEAR(input.reactance_ohm, test.input.imag(), 1e-9) << test.load << " " << test.degrees;
    }
}

TEST(NecMatch, PicksTheQuarterWaveSectionsLineAndItsSwr) {
    struct Case {
        Z load;
        double ideal, line, swr;
        bool nearly_resistive;
    };
    const Case cases[] = {
        {{100, 0}, 70.710678, 75, 1.125, true},     // 56.25 ohms seen
        {{25, 0}, 35.355339, 50, 2.0, true},        // 35 is nearer 50 than 75
        {{200, 0}, 100, 93, 200 / (93.0 * 93 / 50), true},
        {{1800, 0}, 300, 300, 1.0, true},
        {{100, 20}, 70.710678, 75, swr_of(5625.0 / Z(100, 20), 50), true},
        {{100, -21}, 70.710678, 75, swr_of(5625.0 / Z(100, -21), 50), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.load);
        const auto match = nec_quarter_wave_match({test.load.real(), test.load.imag()}, 50, kDesign);
        ASSERT_TRUE(match);
        EXPECT_NEAR(match->ideal_ohm, test.ideal, 1e-5);
        EXPECT_EQ(match->line_ohm, test.line);
        EXPECT_NEAR(match->swr, test.swr, 1e-6);
        EXPECT_EQ(match->nearly_resistive, test.nearly_resistive);
    }
    // An electrical quarter wave: 0.66 / 14.2 * 246 feet, 11.43 ft.
    const auto coax = nec_quarter_wave_match({100, 0}, 50, kDesign);
    EXPECT_EQ(coax->velocity_factor, 0.66);
    EXPECT_NEAR(coax->length_feet, 0.66 / 14.2 * 246, 1e-5);
    EXPECT_NEAR(coax->length_m, coax->length_feet * 0.3048, 1e-9);
    const auto foam = nec_quarter_wave_match({100, 0}, 50, kDesign, 0.8);
    EXPECT_NEAR(foam->length_feet, 0.8 / 14.2 * 246, 1e-5);
    EXPECT_FALSE(nec_quarter_wave_match({0, 10}, 50, kDesign));
    EXPECT_FALSE(nec_quarter_wave_match({100, 0}, 0, kDesign));
}

TEST(NecMatch, OffersABalunOnlyWhereItBringsTheSwrUnderOneAndAHalf) {
    struct Case {
        Z load;
        int ratio;  // 0: none
        double swr;
    };
    const Case cases[] = {
        {{200, 0}, 4, 1.0},        // a folded dipole
        {{280, 40}, 4, swr_of({70, 10}, 50)},
        {{60, 10}, 1, swr_of({60, 10}, 50)},
        {{100, 0}, 0, 0},          // 2:1 either way
        {{12, 0}, 0, 0},
        {{74.9, 0}, 1, 1.498},
    };
    for (const Case& test : cases) {
        const auto balun = nec_balun({test.load.real(), test.load.imag()}, 50);
        ASSERT_EQ(balun.has_value(), test.ratio != 0) << test.load;
        if (!balun) continue;
        EXPECT_EQ(balun->ratio, test.ratio) << test.load;
        EXPECT_NEAR(balun->swr, test.swr, 1e-9) << test.load;
    }
}

TEST(NecMatch, WindsTheCoilThatCancelsACapacitiveReactance) {
    // A five-eighths vertical: about 50 - j250 ohms at 14.2 MHz.
    const auto coil = nec_series_coil({50, -250}, kDesign);
    ASSERT_TRUE(coil);
    const double inductance = 250 / (2 * std::numbers::pi * kDesign);  // 2.802 uH
    EXPECT_NEAR(coil->inductance_uh, inductance, 1e-9);
    EXPECT_EQ(coil->diameter_in, 1);
    EXPECT_EQ(coil->turns_per_inch, 8);
    EXPECT_NEAR(coil->length_in, coil->turns / 8, 1e-5);
    // The coil wound as stated has that inductance by Wheeler's formula.
    EXPECT_NEAR(wheeler_inductance_uh(1, static_cast<float>(coil->length_in), static_cast<float>(coil->turns)),
                inductance, 1e-5);
    const auto two_inch = nec_series_coil({50, -250}, kDesign, 2, 6);
    ASSERT_TRUE(two_inch);
    EXPECT_LT(two_inch->turns, coil->turns);
    EXPECT_FALSE(nec_series_coil({50, 0}, kDesign));
    EXPECT_FALSE(nec_series_coil({50, 120}, kDesign));
}

}  // namespace
