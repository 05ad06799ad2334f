// The SWR curve of a sweep as lines of text: one row a frequency, a bar
// from SWR 1 at the left edge on a logarithmic axis, 1 to 10 across
// `width` columns (the column of SWR s is width * log10 s, so 2:1 sits
// three tenths of the way across and each doubling of the mismatch takes
// as many columns). The header's labels 1, 1.5, 2, 3, 5 and 10 start at
// their true columns, a vertical rule marks SWR 2 on every row the bar
// does not cover, an SWR of 10 or more (infinite included) fills the bar
// and puts an over-range mark past its end, and the rows nearest the
// design frequency and the resonance are marked after the plot.
//
// Unicode draws the bars in eighths of a column with block characters;
// ASCII draws whole columns of '#' (each rounded to the nearest column).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

struct SwrCurvePoint {
    double frequency_mhz;
    double swr;
};

struct SwrCurveMarks {
    std::optional<double> design_mhz;
    std::optional<double> resonance_mhz;
};

inline constexpr int kSwrCurveWidth = 50;
// The frequency column before the plot: "%9.4f " (10 characters).
inline constexpr int kSwrCurveMargin = 10;

// The column where an SWR falls: round(width * log10 swr), 0 for SWR 1 or
// less, `width` for 10 or more (or not a number).
int swr_curve_column(double swr, int width = kSwrCurveWidth);

// The bar of an SWR in eighths of a column: round(8 * width * log10 swr),
// within 0 and 8 * width.
int swr_curve_eighths(double swr, int width = kSwrCurveWidth);

// The header and one line a point, without newlines.
std::vector<std::string> swr_curve_lines(std::span<const SwrCurvePoint> sweep, const SwrCurveMarks& marks,
                                         bool unicode, int width = kSwrCurveWidth);
