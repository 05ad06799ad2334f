// Matching the modelled feed impedance R + jX at the design frequency to a
// line of impedance Z0: a quarter-wave transformer when the load is nearly
// resistive, the two L networks, a 1:1 or 4:1 balun where either is enough,
// and the series coil that cancels a capacitive reactance (as a five-eighths
// vertical needs), wound by Wheeler's formula.
#pragma once

#include <optional>
#include <vector>

struct NecImpedance {
    double resistance_ohm;
    double reactance_ohm;
};

// The input impedance of a lossless line of `line_ohm` and electrical
// length `electrical_deg`, loaded by `load`:
// Zc (ZL + j Zc tan bl) / (Zc + j ZL tan bl).
NecImpedance nec_line_input(NecImpedance load, double line_ohm, double electrical_deg);

// The lines a quarter-wave section is commonly cut from: 50, 75 and 93
// ohm coax, 300 and 450 ohm twin line.
inline constexpr double kCommonLineOhms[] = {50, 75, 93, 300, 450};

// The solid polyethylene coax's velocity factor, the default.
inline constexpr double kSolidPolyethyleneVelocityFactor = 0.66;

// A load is nearly resistive when |X| is at most a fifth of R: cancelling
// nothing, that reactance alone leaves an SWR of 1.22 on a line of R ohms,
// less than the nearest common line's mismatch usually adds.
inline constexpr double kNearlyResistive = 0.2;

// The quarter-wave transformer: its ideal impedance sqrt(Z0 R) (as the
// Q-match tool works it), the common line nearest it (nearest in ratio, as
// mismatch goes by ratio), the SWR on Z0 that line leaves with the load
// R + jX at the design frequency, and the cut length of an electrical
// quarter wave at the velocity factor (as the coax-transformer tool works
// it: velocity factor / MHz * 246 feet).
struct NecQuarterWaveMatch {
    bool nearly_resistive;
    double ideal_ohm;
    double line_ohm;
    double swr;
    double velocity_factor;
    double length_feet;
    double length_m;
};

// None when R is not above 0 or Z0 not above 0.
std::optional<NecQuarterWaveMatch> nec_quarter_wave_match(NecImpedance load, double z0_ohm, double design_mhz,
                                                          double velocity_factor = kSolidPolyethyleneVelocityFactor);

// One part of a network: a capacitor (pF) or an inductor (uH), with its
// reactance at the design frequency; `none` where the network needs no part
// there (a series part of 0 ohms, a shunt part of infinite reactance).
enum class NecPartKind { none, capacitor, inductor };

struct NecPart {
    NecPartKind kind = NecPartKind::none;
    double reactance_ohm = 0;  // at the design frequency; 0 for none
    double value = 0;          // pF for a capacitor, uH for an inductor
};

// An L network between the line (Z0) and the load: a series part and a
// shunt part. The shunt part sits across the load when R > Z0 (the series
// part then towards the line), else across the line (the series part next
// to the load): the arrangement that always has a solution.
struct NecLNetwork {
    NecPart series;
    NecPart shunt;
    bool shunt_across_load = false;

    // A series inductor and a shunt capacitor (or no part where the other
    // is one of those): it passes the lower frequencies, and the harmonics
    // less.
    bool low_pass() const;
};

// Both solutions at the design frequency, low-pass first; one when the
// two coincide (R = Z0: only the series part cancelling X). None when R or
// Z0 is not above 0, or the load is already matched.
std::vector<NecLNetwork> nec_l_networks(NecImpedance load, double z0_ohm, double design_mhz);

// What the line sees through the network of another load at another
// frequency, the parts' reactances scaled from the design frequency (an
// inductor's with f, a capacitor's with 1/f); and its SWR on Z0.
NecImpedance nec_l_network_input(const NecLNetwork& network, NecImpedance load, double design_mhz,
                                 double frequency_mhz);
double nec_swr_after_l_network(const NecLNetwork& network, NecImpedance load, double z0_ohm, double design_mhz,
                               double frequency_mhz);

// A balun of 1:1 or 4:1 (the line sees a quarter of the load), the ratio
// of the two with the lower SWR, when that is under 1.5; else none.
struct NecBalun {
    int ratio;  // 1 or 4
    double swr;
};

std::optional<NecBalun> nec_balun(NecImpedance load, double z0_ohm);

// The series coil that cancels a capacitive reactance at the design
// frequency, X / (2 pi f), wound on a form of `diameter_in` inches at
// `turns_per_inch` (8 a inch suits #14 wire on a 1 inch form). None when
// the reactance is not capacitive.
struct NecSeriesCoil {
    double inductance_uh;
    double diameter_in;
    double turns_per_inch;
    double turns;
    double length_in;
};

std::optional<NecSeriesCoil> nec_series_coil(NecImpedance load, double design_mhz, double diameter_in = 1,
                                             double turns_per_inch = 8);
