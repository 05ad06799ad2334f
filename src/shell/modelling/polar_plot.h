// A radiation pattern cut as a polar plot in text: the outline of gain
// against direction, on a dB scale relative to the greatest gain, 0 dB at
// the rim down to -30 dB (and below) at the centre, linear in dB between.
// An azimuth cut is seen from above with the forward direction (0) at the
// top and angles counter-clockwise, as NEC's phi runs: 90 at the left, 180
// at the bottom, 270 at the right. An elevation cut is seen from the side
// with the horizon ahead (0) at the right: 90, the zenith, at the top, 180
// at the left. The four directions are labelled around the plot.
//
// Unicode draws the outline in braille, 2 x 4 dots a character cell (40 x
// 20 cells are 80 x 80 dots, round on a terminal's tall cells); ASCII
// marks each cell the outline crosses with '*' and the centre with '+'.
#pragma once

#include <span>
#include <string>
#include <vector>

struct PolarPoint {
    double angle_deg;
    double gain_dbi;
};

enum class PolarPlane { azimuth, elevation };

inline constexpr int kPolarColumns = 40;
inline constexpr int kPolarRows = 20;
inline constexpr double kPolarRangeDb = 30;
// The label margin either side of the plot.
inline constexpr int kPolarMargin = 4;

// The plot's lines without newlines: a label line, `rows` lines of the
// plot between margins, a label line. Samples in ascending angle are
// joined in turn (linear in angle and dB), the last back to the first when
// they go all round. An empty pattern draws the frame's labels only.
std::vector<std::string> polar_plot_lines(std::span<const PolarPoint> pattern, PolarPlane plane, bool unicode,
                                          int columns = kPolarColumns, int rows = kPolarRows);
