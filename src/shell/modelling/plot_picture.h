// What the picture of --plot shows, worked out before anything is drawn:
// the SWR curve of the model's sweep with its marks (the design frequency,
// the resonance, the 2:1 line and band) and, when the model has the
// pattern, its two cuts as polar outlines; every text on it, numbers
// written with std::to_chars.
//
// The SWR axis is logarithmic from 1 at the bottom to 10 at the top, as
// the terminal's curve draws it: the height of SWR s is log10 s, so 2:1
// sits three tenths of the way up and each doubling of the mismatch takes
// as much height. An SWR of 10 or more (infinite or not a number
// included) is drawn at the top.
//
// A polar outline's radius is the gain relative to the cut's greatest, 1
// at 0 dB (the rim) down to 0 at -30 dB and below (the centre), linear in
// dB between; the directions as the terminal's polar plot has them (an
// azimuth cut seen from above, forward at the top and angles
// counter-clockwise; an elevation cut seen from the side, the horizon
// ahead at the right and the zenith at the top).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "nec/modelling.h"

inline constexpr double kPlotTopSwr = 10;
inline constexpr double kPlotRangeDb = 30;

// A labelled place on an axis: its position (x in MHz, y in log10 SWR, or
// a ring's radius) and its text.
struct PlotMark {
    double at;
    std::string label;
};

struct SwrPicture {
    std::string title;     // "Half-wave dipole: 14.2 MHz"
    std::string subtitle;  // "nec2c: free space, #14 copper wire; SWR on 50 ohms"
    std::string x_label;   // "Frequency (MHz)"
    std::string y_label;   // "SWR on 50 ohms (logarithmic)"
    std::vector<double> mhz;
    std::vector<double> height;  // log10 SWR, 0 to 1
    double low_mhz = 0;          // the sweep's span, the x axis
    double high_mhz = 0;
    std::vector<PlotMark> swr_ticks;      // 1, 1.5, 2, 3, 5, 10 at their heights
    std::optional<PlotMark> design;       // the design frequency, within the sweep
    std::optional<PlotMark> resonance;    // the resonance, within the sweep
    double two_to_one_height = 0;         // log10 2
    // The 2:1 band within the sweep: where the SWR is under 2 around its
    // lowest point, each side at its crossing or the sweep's end when the
    // sweep does not reach it.
    std::optional<double> band_low_mhz;
    std::optional<double> band_high_mhz;
    std::string band_label;  // "2:1 band 13.9870 to 14.5940 MHz", "beyond" for an edge not reached
};

enum class PolarCut { azimuth, elevation };

struct PolarPicture {
    PolarCut cut;
    std::string title;  // "Azimuth at 0 degrees elevation"
    std::string peak;   // "peak 2.14 dBi"
    // The outline on the unit disc, right and up, joined in turn (closed
    // when the cut goes all round).
    std::vector<double> x;
    std::vector<double> y;
    std::vector<PlotMark> rings;   // radius and "0 dB", "-10 dB", "-20 dB"
    std::vector<PlotMark> spokes;  // every 30 degrees: the angle (in the cut's own terms) and its label
};

// The screen direction of a cut's angle, as a unit vector right and up.
void polar_direction(PolarCut cut, double angle_deg, double& right, double& up);

struct PlotPicture {
    SwrPicture swr;
    std::vector<PolarPicture> cuts;  // azimuth, then elevation; none without the pattern
};

// The picture of the figures; none, with `error` set, when the model has
// no sweep of two points or more to draw.
std::optional<PlotPicture> plot_picture(const ModelFigures& figures, const std::string& title, std::string& error);
