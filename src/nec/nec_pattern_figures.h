// What a radiation pattern says about a beam: from an azimuth cut and an
// elevation cut through the direction of greatest gain, that gain and its
// direction, the half-power (-3 dB) beamwidth in both planes, the
// front-to-back and the worst front-to-rear ratio; the cuts read from
// nec2c's output, and the RP cards that ask for them.
//
// Angles of a cut, in degrees:
//   azimuth cut    phi: 0 forward along +x, counter-clockwise seen from
//                  above (NEC's phi), 0 to 360;
//   elevation cut  the angle in the vertical plane through the forward
//                  azimuth, up from the horizon ahead: 0 ahead, 90 the
//                  zenith, 180 the horizon behind, 270 (or -90) straight
//                  down. In NEC's angles that is 90 - theta at phi = the
//                  azimuth, theta running negative over the top to the back.
// A cut is a full circle when, its angles taken modulo 360, no gap between
// neighbours (the one across 360 included) is more than twice the smallest:
// then the beamwidth may straddle 0/360 and every direction has a gain. Any
// other cut is a sector, read in ascending angle; what lies outside it is
// unknown.
//
// Between samples the gain is taken as linear in dB; the greatest gain is
// the greatest sample (cuts every 2 degrees or finer miss the true peak by
// hundredths of a dB).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/antenna/nec_design.h"
#include "nec/nec_output.h"

struct NecCutPoint {
    double angle_deg;
    double gain_dbi;
};

// The main lobe of one cut: its peak and where the gain has fallen 3 dB
// either side. The edges are angles of the cut (a circle's modulo 360, so
// the low edge of a lobe at 0 is near 360); the beamwidth is the angle
// swept from the low edge to the high one through the peak.
struct NecMainLobe {
    double peak_deg = 0;
    double peak_dbi = 0;
    std::optional<double> low_edge_deg;
    std::optional<double> high_edge_deg;
    std::optional<double> beamwidth_deg;  // only with both edges
    // No sample of the cut is 3 dB or more below the peak: there is no
    // beamwidth to give (a dipole's pattern along its own axis, a
    // vertical's azimuth cut).
    bool never_3db_down = false;
};

// The main lobe of a cut; none for an empty one.
std::optional<NecMainLobe> nec_main_lobe(std::span<const NecCutPoint> cut);

// The gain of a cut at an angle, interpolated; none outside a sector.
std::optional<double> nec_cut_gain(std::span<const NecCutPoint> cut, double angle_deg);

// The figures of an azimuth cut: its lobe, the front-to-back ratio (the
// peak against the direction 180 degrees away) and the worst front-to-rear
// ratio (the peak against the strongest gain from 120 to 240 degrees away,
// its ends included). A ratio is none when the cut does not hold the
// directions it needs.
struct NecAzimuthFigures {
    NecMainLobe lobe;
    std::optional<double> front_to_back_db;
    std::optional<double> front_to_rear_db;
};

std::optional<NecAzimuthFigures> nec_azimuth_figures(std::span<const NecCutPoint> azimuth_cut);

// Both cuts together: the greatest gain (the greater peak of the two cuts),
// the azimuth of the azimuth cut's peak and the elevation of the elevation
// cut's; the lobes hold the beamwidths. None when either cut is empty.
struct NecPatternFigures {
    double gain_dbi;
    double azimuth_deg;
    double elevation_deg;
    NecMainLobe azimuth_lobe;
    NecMainLobe elevation_lobe;
    std::optional<double> front_to_back_db;
    std::optional<double> front_to_rear_db;
};

std::optional<NecPatternFigures> nec_pattern_figures(std::span<const NecCutPoint> azimuth_cut,
                                                     std::span<const NecCutPoint> elevation_cut);

// The cuts in one frequency's pattern (angles matched to 0.005 degree, as
// printed): the azimuth cut at an elevation (theta = 90 - elevation), by
// ascending phi; the elevation cut at an azimuth, by ascending angle, a
// direction printed twice given once.
std::vector<NecCutPoint> nec_azimuth_cut(const NecFrequencyResult& result, double elevation_deg);
std::vector<NecCutPoint> nec_elevation_cut(const NecFrequencyResult& result, double azimuth_deg);

// The cut's points by ascending angle, a direction given twice (to the
// 0.005 degree nec2c prints) kept once, with its first gain.
std::vector<NecCutPoint> nec_ascending_once(std::vector<NecCutPoint> points);

// The azimuth cut all round at an elevation, every `step_deg` (which must
// divide 360), as the deck's pattern card writes it.
NecPatternCut nec_full_azimuth_cut(double elevation_deg, double step_deg = 2);

// An elevation cut at an azimuth every `step_deg` (which must divide 180):
// over a ground from the horizon ahead over the zenith to the horizon
// behind (theta -90 to 90); in free space all round (theta -180 to 180).
struct NecElevationCut {
    double azimuth_deg = 0;
    double step_deg = 2;
    bool all_round = false;
};

// Its RP card, a line with its newline, for a deck after the FR card:
// total gain as the deck's own pattern card asks (XNDA 1000).
std::string nec_elevation_cut_card(const NecElevationCut& cut);
