// The SWR curve: bar lengths at exact columns of the logarithmic axis, the
// header's labels over their columns, the 2:1 rule, over-range, the
// design and resonance marks, in Unicode and ASCII.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "shell/modelling/swr_curve.h"

namespace {

// A line as its characters (each a column), UTF-8 decoded.
std::vector<std::string> columns(const std::string& line) {
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        cells.push_back(line.substr(i, length));
        i += length;
    }
    return cells;
}

// The plot's columns of a row, after the frequency.
std::vector<std::string> plot(const std::string& line) {
    std::vector<std::string> cells = columns(line);
    cells.erase(cells.begin(), cells.begin() + kSwrCurveMargin);
    return cells;
}

std::string row_of(double swr, bool unicode) {
    const std::vector<SwrCurvePoint> sweep{{14.2, swr}};
    return swr_curve_lines(sweep, {}, unicode)[1];
}

TEST(SwrCurve, PutsEachSwrAtItsLogarithmicColumn) {
    const double infinite = std::numeric_limits<double>::infinity();
    struct Case {
        double swr;
        int column, eighths;
    };
    const Case cases[] = {
        {1.0, 0, 0},     {0.9, 0, 0},    {1.5, 9, 70},   {2.0, 15, 120},       {3.0, 24, 191},
        {5.0, 35, 280},  {std::sqrt(10.0), 25, 200},     {9.99, 50, 400},      {10.0, 50, 400},
        {25.0, 50, 400}, {infinite, 50, 400},            {std::nan(""), 50, 400},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(swr_curve_column(test.swr), test.column) << test.swr;
        EXPECT_EQ(swr_curve_eighths(test.swr), test.eighths) << test.swr;
    }
    // Another width scales the axis.
    EXPECT_EQ(swr_curve_column(2.0, 100), 30);
    EXPECT_EQ(swr_curve_eighths(std::sqrt(10.0), 20), 80);
}

TEST(SwrCurve, LabelsTheTicksAtTheirColumns) {
    const std::string header = swr_curve_lines(std::vector<SwrCurvePoint>{}, {}, true)[0];
    EXPECT_EQ(header.substr(0, kSwrCurveMargin), "      SWR ");
    const struct {
        const char* label;
        double swr;
    } ticks[] = {{"1", 1}, {"1.5", 1.5}, {"2", 2}, {"3", 3}, {"5", 5}, {"10", 10}};
    for (const auto& tick : ticks) {
        const std::size_t at = kSwrCurveMargin + static_cast<std::size_t>(swr_curve_column(tick.swr));
        EXPECT_EQ(header.substr(at, std::string(tick.label).size()), tick.label) << tick.label;
        EXPECT_EQ(header[at - 1], ' ') << tick.label;
    }
    EXPECT_EQ(header.size(), kSwrCurveMargin + 52u);  // "10" ends the line
}

TEST(SwrCurve, DrawsBarsInEighthsOrWholeColumns) {
    // SWR 2: 120 eighths, 15 whole blocks, the rule right after them.
    std::vector<std::string> cells = plot(row_of(2.0, true));
    ASSERT_EQ(cells.size(), 16u);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(cells[static_cast<std::size_t>(i)], "\u2588") << i;
    EXPECT_EQ(cells[15], "\u2502");
    // 1.5: 70 eighths, 8 blocks and a six-eighths block; the rule at 15.
    cells = plot(row_of(1.5, true));
    ASSERT_EQ(cells.size(), 16u);
    EXPECT_EQ(cells[7], "\u2588");
    EXPECT_EQ(cells[8], "\u258a");
    EXPECT_EQ(cells[9], " ");
    EXPECT_EQ(cells[15], "\u2502");
    // ASCII rounds to whole columns: 70 eighths are 9 columns.
    EXPECT_EQ(row_of(1.5, false), "  14.2000 #########      |");
    EXPECT_EQ(row_of(2.0, false), "  14.2000 ###############|");
    // Past 2:1 the bar covers the rule.
    EXPECT_EQ(row_of(3.0, false), "  14.2000 " + std::string(24, '#'));
    cells = plot(row_of(3.0, true));
    ASSERT_EQ(cells.size(), 24u);  // 191 eighths: 23 blocks and seven eighths
    EXPECT_EQ(cells[23], "\u2589");
    // SWR 1: no bar, only the rule.
    EXPECT_EQ(row_of(1.0, false), "  14.2000" + std::string(16, ' ') + "|");
}

TEST(SwrCurve, MarksAnSwrOffTheScale) {
    for (const double swr : {10.0, 40.0, std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(row_of(swr, false), "  14.2000 " + std::string(50, '#') + ">") << swr;
        const std::vector<std::string> cells = plot(row_of(swr, true));
        ASSERT_EQ(cells.size(), 51u) << swr;
        EXPECT_EQ(cells[49], "\u2588");
        EXPECT_EQ(cells[50], "\u25b8");
    }
    // Just below 10 is a full bar without the mark.
    EXPECT_EQ(row_of(9.99, false), "  14.2000 " + std::string(50, '#'));
}

TEST(SwrCurve, MarksTheRowsNearestTheDesignAndTheResonance) {
    const std::vector<SwrCurvePoint> sweep{{14.0, 3.0}, {14.1, 1.5}, {14.2, 1.2}, {14.3, 1.5}};
    struct Case {
        SwrCurveMarks marks;
        std::vector<std::string> notes;  // after each row, "" for none
    };
    const Case cases[] = {
        {{14.2, 14.12}, {"", "resonance", "design", ""}},
        {{14.19, 14.21}, {"", "", "design, resonance", ""}},
        {{14.0, std::nullopt}, {"design", "", "", ""}},
        {{13.9, 14.31}, {"", "", "", ""}},  // outside the sweep: no mark
    };
    for (const Case& test : cases) {
        for (const bool unicode : {false, true}) {
            const std::vector<std::string> lines = swr_curve_lines(sweep, test.marks, unicode);
            ASSERT_EQ(lines.size(), 5u);
            for (std::size_t row = 0; row < 4; ++row) {
                const std::string& line = lines[row + 1];
                const std::vector<std::string> cells = columns(line);
                if (test.notes[row].empty()) {
                    EXPECT_LE(cells.size(), kSwrCurveMargin + 51u) << line;
                    continue;
                }
                // The note starts past the over-range column.
                const std::string tail = std::string(unicode ? "\u25c2" : "<") + " " + test.notes[row];
                std::string after;
                for (std::size_t i = kSwrCurveMargin + 51; i < cells.size(); ++i) after += cells[i];
                EXPECT_EQ(after, " " + tail) << line;
            }
        }
    }
}

TEST(SwrCurve, WritesTheFrequencyOfEachRow) {
    const std::vector<SwrCurvePoint> sweep{{7.05, 2.5}, {144.1234, 1.0}};
    const std::vector<std::string> lines = swr_curve_lines(sweep, {}, false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(0, 10), "   7.0500 ");
    EXPECT_EQ(lines[2].substr(0, 10), " 144.1234 ");
    for (const std::string& line : lines) {
        for (const char c : line) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << line;
    }
}

}  // namespace
