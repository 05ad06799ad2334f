// Figures from NEC results: the SWR of a feed impedance, the resonance
// nearest a frequency in a sweep, and a beam's forward gain and
// front-to-back ratio.
#pragma once

#include <optional>
#include <vector>

#include "model/antenna/nec_design.h"
#include "nec/nec_output.h"

// The SWR of a load R + jX on a line of real impedance z0_ohm:
// (1 + |G|) / (1 - |G|) with G = (Z - Z0) / (Z + Z0). Infinite when R is
// not above 0 (all the power comes back); z0_ohm must be above 0.
double nec_swr(double resistance_ohm, double reactance_ohm, double z0_ohm);

// A frequency and the reactance there.
struct NecReactancePoint {
    double frequency_mhz;
    double reactance_ohm;
};

// A frequency where the reactance is 0, with its place relative to the
// frequency asked about: (resonance - asked) / asked * 100, so negative when
// the antenna resonates low. `rising` says whether the reactance goes from
// negative to positive there (a series resonance, as a half-wave dipole's)
// or the other way (a parallel one, as an end-fed half wave's).
struct NecResonance {
    double frequency_mhz;
    double offset_percent;
    bool rising;
};

// The zero of the reactance nearest `asked_mhz`: between two neighbouring
// points (in order of frequency) whose reactances differ in sign, by linear
// interpolation; at a point whose reactance is 0, that point. None when the
// reactance keeps one sign over the table. Non-finite points are left out.
std::optional<NecResonance> nec_nearest_resonance(std::vector<NecReactancePoint> table, double asked_mhz);

// A beam's gains along its boom (+x, see NecPatternCut) at an elevation.
struct NecBeamFigures {
    double forward_dbi;          // azimuth 0
    double back_dbi;             // azimuth 180
    double front_to_back_db;     // forward - back
};

// The beam figures of one frequency's pattern, or none when the pattern
// lacks either direction at that elevation.
std::optional<NecBeamFigures> nec_beam_figures(const NecFrequencyResult& result, double elevation_deg);

// The same at the elevation, among those of the pattern's cut, where the
// forward gain is greatest (the take-off angle), with that elevation.
struct NecTakeOff {
    double elevation_deg;
    NecBeamFigures figures;
};
std::optional<NecTakeOff> nec_beam_take_off(const NecFrequencyResult& result, const NecPatternCut& cut);

// The direction of greatest total gain in one frequency's pattern, for an
// antenna that has no forward of its own: over a ground its elevation is
// the take-off angle. Directions whose gain is printed as none (-999.99)
// are passed over; the first of equal gains (in the order printed) wins, so
// a dipole's two broadside lobes give the one nec2c prints first. None for
// a pattern with no gain.
struct NecGreatestGain {
    double elevation_deg;  // 90 - theta
    double azimuth_deg;    // phi, 0 to below 360
    double gain_dbi;
};
std::optional<NecGreatestGain> nec_greatest_gain(const NecFrequencyResult& result);
