// What the picture of --plot shows, before it is drawn: which sweep it
// draws, where the SWR sits on the logarithmic axis, the marks inside the
// sweep only, the 2:1 band from the bandwidth or from the sweep's own
// crossings, and the polar outlines' scale and directions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shell/modelling/plot_picture.h"
#include "shell/modelling/plot_test_figures.h"

namespace {

PlotPicture picture_of(const ModelFigures& figures) {
    std::string error;
    const std::optional<PlotPicture> picture = plot_picture(figures, "Half-wave dipole: 14.2 MHz", error);
    EXPECT_TRUE(picture.has_value()) << error;
    return picture.value_or(PlotPicture{});
}

TEST(PlotPicture, SwrSitsOnALogarithmicAxisFromOneToTen) {
    ModelFigures figures = plot_test_figures();
    const double infinite = std::numeric_limits<double>::infinity();
    const double swrs[] = {1, 0.5, 2, 3.5, 10, 25, infinite, std::nan("")};
    figures.sweep.clear();
    for (std::size_t i = 0; i < std::size(swrs); ++i) figures.sweep.push_back({14.0 + 0.1 * i, 50, 0, swrs[i]});
    const SwrPicture swr = picture_of(figures).swr;
    const double heights[] = {0, 0, std::log10(2.0), std::log10(3.5), 1, 1, 1, 1};
    ASSERT_EQ(swr.height.size(), std::size(heights));
    for (std::size_t i = 0; i < std::size(heights); ++i) EXPECT_DOUBLE_EQ(swr.height[i], heights[i]) << swrs[i];
    ASSERT_EQ(swr.swr_ticks.size(), 6U);
    EXPECT_EQ(swr.swr_ticks[2].label, "2");
    EXPECT_DOUBLE_EQ(swr.swr_ticks[2].at, swr.two_to_one_height);
    EXPECT_EQ(swr.swr_ticks[1].label, "1.5");
    EXPECT_DOUBLE_EQ(swr.swr_ticks.back().at, 1);
}

TEST(PlotPicture, TitlesAndMarksCarryTheFigures) {
    const SwrPicture swr = picture_of(plot_test_figures()).swr;
    EXPECT_EQ(swr.title, "Half-wave dipole: 14.2 MHz");
    EXPECT_EQ(swr.subtitle, "Modelled with nec2c: free space, #14 copper wire; SWR on 50 ohms");
    EXPECT_EQ(swr.x_label, "Frequency (MHz)");
    ASSERT_TRUE(swr.design && swr.resonance);
    EXPECT_EQ(swr.design->label, "design 14.2000 MHz");
    EXPECT_EQ(swr.resonance->label, "resonance 14.4881 MHz");
    EXPECT_DOUBLE_EQ(swr.low_mhz, 13.49);
    EXPECT_DOUBLE_EQ(swr.high_mhz, 13.49 + 0.071 * 20);
}

// A design or resonance frequency outside the sweep gets no mark (it would
// be drawn on the frame).
TEST(PlotPicture, MarksOutsideTheSweepAreLeftOut) {
    ModelFigures figures = plot_test_figures();
    figures.frequency_mhz = 13.0;
    figures.resonance_mhz = 15.2;
    const SwrPicture swr = picture_of(figures).swr;
    EXPECT_FALSE(swr.design);
    EXPECT_FALSE(swr.resonance);
    figures.resonance_mhz.reset();
    EXPECT_FALSE(picture_of(figures).swr.resonance);
}

// The points are the bandwidth's sweep when the model has one, its edges
// the band's; otherwise the sweep table's, crossed at 2 between points.
TEST(PlotPicture, TheBandComesFromTheBandwidthElseFromTheSweep) {
    ModelFigures figures = plot_test_figures();
    const SwrPicture from_sweep = picture_of(figures).swr;
    // 1.4 + 4 (f - 14.45)^2 = 2 at 14.45 -+ sqrt(0.15), between points.
    ASSERT_TRUE(from_sweep.band_low_mhz && from_sweep.band_high_mhz);
    EXPECT_NEAR(*from_sweep.band_low_mhz, 14.45 - std::sqrt(0.15), 0.01);
    EXPECT_NEAR(*from_sweep.band_high_mhz, 14.45 + std::sqrt(0.15), 0.01);

    ModelBandwidth bandwidth;
    for (int i = 0; i <= 40; ++i) bandwidth.sweep.push_back({13.0 + 0.05 * i, 1.2 + 0.01 * i});
    bandwidth.edges.minimum_mhz = 13.0;
    bandwidth.edges.minimum_swr = 1.2;
    bandwidth.edges.two_to_one = {2, 13.9, 14.7, 800, 5.7};
    figures.bandwidth = bandwidth;
    const SwrPicture from_bandwidth = picture_of(figures).swr;
    // Of the bandwidth's points, those 5 % either side of 14.2 MHz (the band
    // and a quarter of its width beyond lie inside that).
    EXPECT_EQ(from_bandwidth.mhz.size(), 29U);
    EXPECT_DOUBLE_EQ(from_bandwidth.low_mhz, 13.5);
    EXPECT_DOUBLE_EQ(from_bandwidth.high_mhz, 14.9);
    EXPECT_EQ(from_bandwidth.band_low_mhz, 13.9);
    EXPECT_EQ(from_bandwidth.band_high_mhz, 14.7);
    EXPECT_EQ(from_bandwidth.band_label, "2:1 band 13.9000 to 14.7000 MHz (800 kHz)");
}

TEST(PlotPicture, ABandEdgeBeyondTheSweepEndsAtTheSweepsEnd) {
    struct Case {
        const char* name;
        double low, high;  // the sweep's SWR at its ends
        std::optional<double> band_low, band_high;
        const char* label;
    };
    const Case cases[] = {
        {"both edges", 3, 3, 13.5, 14.5, nullptr},
        {"low edge beyond", 1.5, 3, 13.0, 14.5, "2:1 band below 13.0000 to 14.5000 MHz"},
        {"high edge beyond", 3, 1.5, 13.5, 15.0, "2:1 band 13.5000 to above 15.0000 MHz"},
        {"all under 2", 1.5, 1.5, 13.0, 15.0, "2:1 band below 13.0000 to above 15.0000 MHz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFigures figures = plot_test_figures();
        // 13 to 15 MHz, SWR 1 at 14 and linear between: an end of 3
        // crosses 2 halfway to the middle.
        figures.sweep = {{13.0, 0, 0, c.low}, {14.0, 0, 0, 1.0}, {15.0, 0, 0, c.high}};
        const SwrPicture swr = picture_of(figures).swr;
        EXPECT_EQ(swr.band_low_mhz, c.band_low);
        EXPECT_EQ(swr.band_high_mhz, c.band_high);
        if (c.label != nullptr) {
            EXPECT_EQ(swr.band_label, c.label);
        }
    }
}

TEST(PlotPicture, NoBandWhereTheSwrIsNowhereUnderTwo) {
    ModelFigures figures = plot_test_figures();
    for (SweepPoint& point : figures.sweep) point.swr += 1;
    const SwrPicture swr = picture_of(figures).swr;
    EXPECT_FALSE(swr.band_low_mhz);
    EXPECT_FALSE(swr.band_high_mhz);
    EXPECT_EQ(swr.band_label, "SWR nowhere under 2 in the sweep");
}

TEST(PlotPicture, ASweepOfFewerThanTwoPointsIsRefused) {
    ModelFigures figures = plot_test_figures();
    figures.sweep.resize(1);
    std::string error;
    EXPECT_FALSE(plot_picture(figures, "title", error));
    EXPECT_EQ(error, "the model has no sweep to plot");
}

// The rim is the cut's greatest gain, the centre 30 dB below it and
// anything weaker; the forward direction of an azimuth cut at the top, an
// elevation cut's horizon ahead at the right.
TEST(PlotPicture, PolarOutlinesRunFromTheRimToTheCentre) {
    ModelFigures figures = plot_test_figures();
    ModelPattern pattern;
    pattern.azimuth = {{0, 5}, {90, -10}, {180, -40}, {270, -10}};
    pattern.elevation = {{0, 0}, {90, -15}, {180, 0}};
    pattern.azimuth_cut_elevation_deg = 12;
    figures.pattern = pattern;
    const PlotPicture picture = picture_of(figures);
    ASSERT_EQ(picture.cuts.size(), 2U);
    const PolarPicture& azimuth = picture.cuts[0];
    EXPECT_EQ(azimuth.title, "Azimuth at 12 degrees elevation");
    EXPECT_EQ(azimuth.peak, "peak 5.00 dBi");
    // Four joins of 90 steps each, closed round to the start.
    ASSERT_EQ(azimuth.x.size(), 361U);
    EXPECT_NEAR(azimuth.x[0], 0, 1e-12);
    EXPECT_NEAR(azimuth.y[0], 1, 1e-12);
    EXPECT_NEAR(azimuth.x[90], -0.5, 1e-12);  // 90 degrees at the left, 15 dB down
    EXPECT_NEAR(azimuth.y[180], 0, 1e-12);    // 45 dB down: the centre
    EXPECT_NEAR(azimuth.x[360], azimuth.x[0], 1e-12);
    EXPECT_NEAR(azimuth.y[360], azimuth.y[0], 1e-12);

    const PolarPicture& elevation = picture.cuts[1];
    EXPECT_EQ(elevation.title, "Elevation at 0 degrees azimuth");
    EXPECT_EQ(elevation.peak, "peak 0.00 dBi");
    // A sector is not closed: 0 to 180 in 180 steps.
    ASSERT_EQ(elevation.x.size(), 181U);
    EXPECT_NEAR(elevation.x[0], 1, 1e-12);
    EXPECT_NEAR(elevation.y[90], 0.5, 1e-12);
    EXPECT_NEAR(elevation.x[180], -1, 1e-12);

    ASSERT_EQ(azimuth.rings.size(), 4U);
    EXPECT_EQ(azimuth.rings[0].label, "0 dB");
    EXPECT_DOUBLE_EQ(azimuth.rings[1].at, 2.0 / 3);
    EXPECT_EQ(azimuth.rings[1].label, "-10 dB");
    EXPECT_EQ(azimuth.rings[3].label, "-30 dB");
    EXPECT_DOUBLE_EQ(azimuth.rings[3].at, 0);
    EXPECT_EQ(azimuth.spokes.size(), 12U);
    EXPECT_EQ(azimuth.spokes[3].label, "90\u00b0");
}

TEST(PlotPicture, NoCutsWithoutThePattern) { EXPECT_TRUE(picture_of(plot_test_figures()).cuts.empty()); }

}  // namespace
