// Drawing a pattern cut as a polar plot on a grid of dots or cells.
#include "shell/modelling/polar_plot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace {

// A grid of dots, `width` x `height`, set where the outline passes.
struct Dots {
    int width, height;
    std::vector<bool> set;

    // Dots are stored row by row, so (x, y) is at y * width + x, with y counting downwards from
    // the top.
    Dots(int w, int h) : width(w), height(h), set(static_cast<std::size_t>(w * h), false) {}
    // Points off the grid are dropped here, whereas `at` does not check its arguments: its callers
    // must stay within width and height.
    void mark(int x, int y) {
        if (x >= 0 && x < width && y >= 0 && y < height) set[static_cast<std::size_t>(y * width + x)] = true;
    }
    bool at(int x, int y) const { return set[static_cast<std::size_t>(y * width + x)]; }
};

// The screen direction of an angle: right and up components.
void direction(double angle_deg, PolarPlane plane, double& right, double& up) {
    const double a = angle_deg * std::numbers::pi / 180;
    if (plane == PolarPlane::azimuth) {
        right = -std::sin(a);
        up = std::cos(a);
    } else {
        right = std::cos(a);
        up = std::sin(a);
    }
}

// Walks the outline from sample to sample and marks the dots it passes. The two radii are separate
// so that a grid whose dots are not square can be filled both ways.
void draw(std::span<const PolarPoint> pattern, PolarPlane plane, Dots& dots, double x_radius, double y_radius) {
    if (pattern.empty()) return;
    double peak = pattern[0].gain_dbi;
    for (const PolarPoint& point : pattern) peak = std::max(peak, point.gain_dbi);
    // The centre may fall between dots: a width of 80 gives 39.5, as far from dot 0 as from dot
    // 79.
    const double cx = (dots.width - 1) / 2.0, cy = (dots.height - 1) / 2.0;
    // The peak lies at 1, and gains kPolarRangeDb or more below it all fall on the centre.
    auto fraction = [&](double gain) { return std::clamp(1 + (gain - peak) / kPolarRangeDb, 0.0, 1.0); };
    auto plot = [&](double angle, double gain) {
        const double r = fraction(gain);
        double right = 0, up = 0;
        direction(angle, plane, right, up);
        // The vertical part is subtracted because rows count downwards while `up` is positive
        // upwards.
        dots.mark(static_cast<int>(std::lround(cx + r * x_radius * right)),
                  static_cast<int>(std::lround(cy - r * y_radius * up)));
    };
    double largest_gap = 0;
    for (std::size_t i = 1; i < pattern.size(); ++i) {
        largest_gap = std::max(largest_gap, pattern[i].angle_deg - pattern[i - 1].angle_deg);
    }
    // The angles must ascend for this test. Samples from 0 to 350 every 10 degrees reach 360 with
    // one more gap and are closed; a half circle is not.
    const bool all_round = pattern.size() > 2 &&
                           pattern.back().angle_deg - pattern.front().angle_deg + largest_gap >= 360 - 1e-6;
    const std::size_t joins = all_round ? pattern.size() : pattern.size() - 1;
    // This first dot is all that a pattern of one sample draws, since it has no joins.
    plot(pattern[0].angle_deg, pattern[0].gain_dbi);
    // Steps fine enough that the outline has no gaps between dots.
    const int steps = 4 * std::max(dots.width, dots.height);
    for (std::size_t i = 0; i < joins; ++i) {
        const PolarPoint& from = pattern[i];
        const PolarPoint& to = pattern[(i + 1) % pattern.size()];
        double to_angle = to.angle_deg;
        // The closing join ends one turn on, so it crosses only the last gap instead of sweeping
        // back round the circle.
        if (i + 1 == pattern.size()) to_angle += 360;
        // Round the circle, and out or in along a radius: at most half a
        // dot a step either way.
        const double round_steps = steps * std::abs(to_angle - from.angle_deg) / 360;
        // A steep null needs this count: two samples 1 degree apart whose fraction falls from 1 to
        // 0 at a radius of 40 take 80 steps, where the angle alone would give about one on an 80
        // by 80 grid.
        const double radial_steps =
            2 * std::abs(fraction(to.gain_dbi) - fraction(from.gain_dbi)) * std::max(x_radius, y_radius);
        const int substeps = std::max(1, static_cast<int>(std::ceil(std::max(round_steps, radial_steps))));
        for (int k = 1; k <= substeps; ++k) {
            const double t = static_cast<double>(k) / substeps;
            plot(from.angle_deg + t * (to_angle - from.angle_deg), from.gain_dbi + t * (to.gain_dbi - from.gain_dbi));
        }
    }
}

// Puts the middle of the label over the middle column, counting the left margin. Half the label
// must fit in the margin plus half the columns, as the subtraction is unsigned.
std::string centred(std::string_view label, int columns) {
    std::string line(static_cast<std::size_t>(kPolarMargin + columns / 2) - label.size() / 2, ' ');
    line += label;
    return line;
}

}  // namespace

std::vector<std::string> polar_plot_lines(std::span<const PolarPoint> pattern, PolarPlane plane, bool unicode,
                                          int columns, int rows) {
    const bool azimuth = plane == PolarPlane::azimuth;
    // The labels must agree with direction(): azimuth angles run counter-clockwise from the top,
    // elevation angles counter-clockwise from the right.
    const std::string_view top = azimuth ? "0" : "90";
    const std::string_view bottom = azimuth ? "180" : "270";
    const std::string_view left = azimuth ? "90" : "180";
    const std::string_view right = azimuth ? "270" : "0";

    // Each cell is a string, not a char, because a braille glyph takes three bytes for one column.
    std::vector<std::string> cells(static_cast<std::size_t>(columns * rows), " ");
    if (unicode) {
        // A braille cell holds 2 by 4 dots, so 40 columns by 20 rows give a square grid of 80 by
        // 80, and one radius of 39.5 serves both directions.
        Dots dots(2 * columns, 4 * rows);
        const double radius = std::min(dots.width - 1, dots.height - 1) / 2.0;
        draw(pattern, plane, dots, radius, radius);
        // Braille dot bits, by dot column and row within the cell.
        constexpr int kBits[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                int bits = 0;
                for (int dx = 0; dx < 2; ++dx) {
                    for (int dy = 0; dy < 4; ++dy) {
                        if (dots.at(2 * column + dx, 4 * row + dy)) bits |= kBits[dx][dy];
                    }
                }
                // A cell without dots stays a plain space instead of the blank braille glyph, so
                // the trimming of line ends below can remove it.
                if (bits == 0) continue;
                const int code = 0x2800 + bits;  // three bytes of UTF-8
                std::string glyph;
                // With all eight dots the code is 0x28ff, written as the bytes e2 a3 bf.
                glyph += static_cast<char>(0xe0 | (code >> 12));
                glyph += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
                glyph += static_cast<char>(0x80 | (code & 0x3f));
                cells[static_cast<std::size_t>(row * columns + column)] = glyph;
            }
        }
    } else {
        // Here a cell is one dot, and each direction has its own radius, so the outline fills the
        // grid whatever its proportions.
        Dots dots(columns, rows);
        draw(pattern, plane, dots, (columns - 1) / 2.0, (rows - 1) / 2.0);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                if (dots.at(column, row)) cells[static_cast<std::size_t>(row * columns + column)] = "*";
            }
        }
        std::string& centre = cells[static_cast<std::size_t>((rows / 2) * columns + columns / 2)];
        // The centre mark gives way to an outline that passes through it.
        if (centre == " ") centre = "+";
    }

    std::vector<std::string> lines{centred(top, columns)};
    for (int row = 0; row < rows; ++row) {
        std::string line = row == rows / 2 ? std::string(left) : std::string();
        // Pads every row to the margin, so that the plot starts in the same column with or without
        // the label.
        line.resize(static_cast<std::size_t>(kPolarMargin), ' ');
        for (int column = 0; column < columns; ++column) line += cells[static_cast<std::size_t>(row * columns + column)];
        if (row == rows / 2) {
            line += ' ';
            line += right;
        }
        // On a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, so the whole
        // line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
    }
    lines.push_back(centred(bottom, columns));
    return lines;
}
