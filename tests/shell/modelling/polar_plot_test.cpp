// The polar plot: known patterns' outlines on the expected braille dots
// and ASCII cells, the orientation of each plane, the dB scale, the labels.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "shell/modelling/polar_plot.h"

namespace {

std::vector<PolarPoint> pattern_of(double (*gain)(double), double step = 2) {
    std::vector<PolarPoint> points;
    for (double angle = 0; angle < 360 - 1e-9; angle += step) points.push_back({angle, gain(angle)});
    return points;
}

double omni(double) { return 2.15; }
double deep(double angle) { return angle == 0 ? 0 : -40; }
// A cos^4 beam towards 90 degrees, nothing behind.
double towards_ninety(double angle) {
    const double c = std::cos((angle - 90) * std::numbers::pi / 180);
    return c > 0.01 ? 40 * std::log10(c) : -99;
}

// The plot's cells (after the margin) of plot line `row` (0: the first
// row of the plot), one string a character.
std::vector<std::string> cells(const std::vector<std::string>& lines, int row) {
    const std::string& line = lines[static_cast<std::size_t>(row + 1)];
    std::vector<std::string> out;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        const std::size_t length = lead < 0x80 ? 1 : 3;
        out.push_back(line.substr(i, length));
        i += length;
    }
    out.resize(kPolarMargin + kPolarColumns + 8, " ");
    out.erase(out.begin(), out.begin() + kPolarMargin);
    return out;
}

// The braille character of a set of dot bits.
std::string braille(int bits) {
    const int code = 0x2800 + bits;
    return {static_cast<char>(0xe0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3f)),
            static_cast<char>(0x80 | (code & 0x3f))};
}

bool has_dot(const std::string& cell, int bit) {
    if (cell.size() != 3) return false;
    const int code = ((cell[0] & 0x0f) << 12) | ((cell[1] & 0x3f) << 6) | (cell[2] & 0x3f);
    return ((code - 0x2800) & bit) != 0;
}

TEST(PolarPlot, DrawsAnOmnidirectionalCutOnTheRim) {
    const std::vector<std::string> lines = polar_plot_lines(pattern_of(omni), PolarPlane::azimuth, true);
    ASSERT_EQ(lines.size(), kPolarRows + 2u);
    // 80 x 80 dots about (39.5, 39.5), radius 39.5: the top of the rim is
    // dot (40, 0), the top-left dot of cell 20; the bottom dot (40, 79) the
    // bottom-left of cell 20 of the last row; the sides dots (0, 40) and
    // (79, 40), in row 10.
    EXPECT_TRUE(has_dot(cells(lines, 0)[20], 0x01));
    EXPECT_TRUE(has_dot(cells(lines, kPolarRows - 1)[20], 0x40));
    EXPECT_TRUE(has_dot(cells(lines, 10)[0], 0x01));
    EXPECT_TRUE(has_dot(cells(lines, 10)[39], 0x08));
    // Nothing inside the rim.
    for (int row = 4; row < 16; ++row) {
        for (int column = 8; column < 32; ++column) {
            EXPECT_EQ(cells(lines, row)[static_cast<std::size_t>(column)], " ") << row << ", " << column;
        }
    }
    // The ASCII plot marks the rim's cells, the centre with '+'.
    const std::vector<std::string> ascii = polar_plot_lines(pattern_of(omni), PolarPlane::azimuth, false);
    EXPECT_EQ(cells(ascii, 0)[20], "*");
    EXPECT_EQ(cells(ascii, kPolarRows - 1)[20], "*");
    EXPECT_EQ(cells(ascii, 10)[0], "*");
    EXPECT_EQ(cells(ascii, 10)[39], "*");
    EXPECT_EQ(cells(ascii, 10)[20], "+");
    EXPECT_EQ(cells(ascii, 5)[20], " ");
    for (const std::string& line : ascii) {
        for (const char c : line) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << line;
    }
}

TEST(PolarPlot, PutsThirtyDecibelsDownAtTheCentre) {
    // 0 dB only straight ahead (the top), -40 dB elsewhere: a spoke from
    // the centre to the top of the rim.
    const std::vector<std::string> lines = polar_plot_lines(pattern_of(deep), PolarPlane::azimuth, true);
    EXPECT_TRUE(has_dot(cells(lines, 0)[20], 0x01));
    // The centre dot (40, 40) alone in its cell; on the way up, the cell's
    // whole left column of dots.
    EXPECT_EQ(cells(lines, 10)[20], braille(0x01));
    EXPECT_EQ(cells(lines, 5)[20], braille(0x01 | 0x02 | 0x04 | 0x40));
    EXPECT_EQ(cells(lines, 10)[0], " ");
    EXPECT_EQ(cells(lines, 15)[20], " ");
    // -10 dB all round: a circle two thirds of the way out.
    const std::vector<PolarPoint> ring{{0, -10}, {90, -10}, {180, -10}, {270, -10}, {45, 0}};
    const std::vector<std::string> ringed = polar_plot_lines(ring, PolarPlane::azimuth, false);
    // The peak at 45 (top left) sets the scale; 0 degrees lies 2/3 up: the
    // centre row 9.5 less 9.5 * 2/3, row 3.
    EXPECT_EQ(cells(ringed, 3)[20], "*");
}

TEST(PolarPlot, OrientsEachPlane) {
    const std::vector<PolarPoint> beam = pattern_of(towards_ninety);
    // Azimuth, seen from above: 90 degrees at the left.
    const std::vector<std::string> azimuth = polar_plot_lines(beam, PolarPlane::azimuth, false);
    EXPECT_EQ(cells(azimuth, 10)[0], "*");
    EXPECT_EQ(cells(azimuth, 10)[39], " ");
    EXPECT_EQ(cells(azimuth, 0)[20], " ");
    // Elevation, seen from the side: 90 degrees (the zenith) at the top.
    const std::vector<std::string> elevation = polar_plot_lines(beam, PolarPlane::elevation, false);
    EXPECT_EQ(cells(elevation, 0)[20], "*");
    EXPECT_EQ(cells(elevation, 10)[0], " ");
    EXPECT_EQ(cells(elevation, kPolarRows - 1)[20], " ");
}

TEST(PolarPlot, LabelsTheFourDirections) {
    struct Case {
        PolarPlane plane;
        std::string top, left, right, bottom;
    };
    const Case cases[] = {{PolarPlane::azimuth, "0", "90", "270", "180"},
                          {PolarPlane::elevation, "90", "180", "0", "270"}};
    for (const Case& test : cases) {
        for (const bool unicode : {true, false}) {
            const std::vector<std::string> lines = polar_plot_lines(pattern_of(omni), test.plane, unicode);
            EXPECT_EQ(lines.front(), std::string(kPolarMargin + 20 - test.top.size() / 2, ' ') + test.top);
            EXPECT_EQ(lines.back(), std::string(kPolarMargin + 20 - test.bottom.size() / 2, ' ') + test.bottom);
            const std::string& middle = lines[11];
            EXPECT_EQ(middle.substr(0, test.left.size()), test.left);
            EXPECT_EQ(middle.substr(middle.size() - test.right.size() - 1), " " + test.right);
        }
    }
    // An empty pattern: the labels and an empty plot (the centre in ASCII).
    const std::vector<std::string> empty = polar_plot_lines(std::vector<PolarPoint>{}, PolarPlane::azimuth, true);
    ASSERT_EQ(empty.size(), kPolarRows + 2u);
    EXPECT_EQ(empty[1], "");
}

}  // namespace
