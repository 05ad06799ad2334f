// The SWR curve on a logarithmic axis, as text.
#include "shell/modelling/swr_curve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

// Lays out each row as a list of cells, one glyph to a terminal column. swr_curve_lines writes the
// header, then for each point takes the bar's length from swr_curve_eighths and adds the rule, the
// over-range mark and the notes. The labels and the rule get their columns from swr_curve_column,
// on the same logarithm as the bars, so they line up. The sweep must ascend in frequency, or
// nearest_row misjudges its ends.
constexpr double kTicks[] = {1, 1.5, 2, 3, 5, 10};
// Paired with kTicks by index, so the two change together.
constexpr std::string_view kTickLabels[] = {"1", "1.5", "2", "3", "5", "10"};

// Not a number, infinite and 10 or more are all off the scale.
bool over_range(double swr) { return !(swr < 10); }

// Up to 9999.9999 MHz this is 10 characters, as long as the header's "SWR" lead, which keeps the
// bars under their labels.
std::string frequency_text(double mhz) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%9.4f ", mhz);
    return text.data();
}

// The index of the point nearest a frequency inside the sweep; none
// outside it.
std::optional<std::size_t> nearest_row(std::span<const SwrCurvePoint> sweep, std::optional<double> mhz) {
    if (!mhz || sweep.empty() || *mhz < sweep.front().frequency_mhz || *mhz > sweep.back().frequency_mhz) {
        return std::nullopt;
    }
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < sweep.size(); ++i) {
        // On a tie the earlier row stays, as only a strictly smaller distance moves the mark.
        if (std::abs(sweep[i].frequency_mhz - *mhz) < std::abs(sweep[nearest].frequency_mhz - *mhz)) nearest = i;
    }
    return nearest;
}

}  // namespace

int swr_curve_column(double swr, int width) {
    if (over_range(swr)) return width;
    if (swr <= 1) return 0;
    return static_cast<int>(std::lround(width * std::log10(swr)));
}

// At width 50, SWR 1.5 gives 400 * 0.176 = 70 eighths: eight full cells and six eighths of a
// ninth.
int swr_curve_eighths(double swr, int width) {
    if (over_range(swr)) return 8 * width;
    if (swr <= 1) return 0;
    return std::clamp(static_cast<int>(std::lround(8 * width * std::log10(swr))), 0, 8 * width);
}

std::vector<std::string> swr_curve_lines(std::span<const SwrCurvePoint> sweep, const SwrCurveMarks& marks,
                                         bool unicode, int width) {
    constexpr std::array<std::string_view, 8> kEighths{"", "\u258f", "\u258e", "\u258d",
                                                       "\u258c", "\u258b", "\u258a", "\u2589"};
    const std::string_view full = unicode ? "\u2588" : "#";
    const std::string_view rule = unicode ? "\u2502" : "|";
    const std::string_view over = unicode ? "\u25b8" : ">";
    const std::string_view arrow = unicode ? "\u25c2" : "<";

    std::vector<std::string> lines;
    std::string header = "      SWR ";
    // Two columns past the axis make room for "10", which starts at column `width`.
    std::string labels(static_cast<std::size_t>(width + 2), ' ');
    for (std::size_t i = 0; i < std::size(kTicks); ++i) {
        const auto column = static_cast<std::size_t>(swr_curve_column(kTicks[i], width));
        labels.replace(column, kTickLabels[i].size(), kTickLabels[i]);
    }
    header += labels;
    header.erase(header.find_last_not_of(' ') + 1);
    lines.push_back(header);

    const int two_to_one = swr_curve_column(2, width);
    const std::optional<std::size_t> design_row = nearest_row(sweep, marks.design_mhz);
    const std::optional<std::size_t> resonance_row = nearest_row(sweep, marks.resonance_mhz);
    for (std::size_t row = 0; row < sweep.size(); ++row) {
        const double swr = sweep[row].swr;
        // The extra cell is for the over-range mark; cells are strings because a block character
        // takes several bytes.
        std::vector<std::string_view> cells(static_cast<std::size_t>(width + 1), " ");
        const int eighths = swr_curve_eighths(swr, width);
        int covered = 0;
        if (unicode) {
            for (; covered < eighths / 8; ++covered) cells[static_cast<std::size_t>(covered)] = full;
            if (eighths % 8 != 0) cells[static_cast<std::size_t>(covered++)] = kEighths[static_cast<std::size_t>(eighths % 8)];
        } else {
            // Adding 4 rounds to the nearest column: 70 eighths give 74 / 8 = 9.
            for (; covered < (eighths + 4) / 8; ++covered) cells[static_cast<std::size_t>(covered)] = full;
        }
        // `covered` counts filled cells: at width 50, SWR 2 fills 0 to 14 and leaves the rule
        // showing at 15.
        if (covered <= two_to_one) cells[static_cast<std::size_t>(two_to_one)] = rule;
        if (over_range(swr)) cells[static_cast<std::size_t>(width)] = over;

        std::string line = frequency_text(sweep[row].frequency_mhz);
        for (const std::string_view cell : cells) line += cell;
        std::string notes;
        if (design_row == row) notes = "design";
        if (resonance_row == row) notes += notes.empty() ? "resonance" : ", resonance";
        if (!notes.empty()) {
            line += ' ';
            line += arrow;
            line += ' ';
            line += notes;
        } else {
            // Rows with a note keep their padding, so that the arrows stand in one column.
            line.erase(line.find_last_not_of(' ') + 1);
        }
        lines.push_back(line);
    }
    return lines;
}
