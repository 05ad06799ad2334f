// The picture of --plot worked out from the modelled figures.
#include "shell/modelling/plot_picture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <span>

#include "nec/model_bandwidth.h"
#include "nec/nec_bandwidth.h"
#include "shell/modelling/setting_line.h"

namespace {

// x with `places` decimals, or as the shortest text that reads back as it
// when `places` is negative.
std::string number(double x, int places = -1) {
    std::array<char, 64> text{};
    const std::to_chars_result written =
        places < 0 ? std::to_chars(text.data(), text.data() + text.size(), x)
                   : std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::fixed, places);
    // Fixed notation can outgrow the buffer: at four places a value with 60 digits before the
    // point needs 65 characters. to_chars then reports an error, and to_string, which sizes its
    // own text, writes the value instead.
    if (written.ec != std::errc()) return std::to_string(x);
    std::string shown(text.data(), written.ptr);
    // A negative zero ("-0.0000") reads as zero.
    if (shown.front() == '-' && shown.find_first_not_of("-0.") == std::string::npos) shown.erase(0, 1);
    return shown;
}

// Four decimals show steps of 100 Hz and keep trailing zeros, so 14.2 reads "14.2000".
std::string mhz_text(double mhz) { return number(mhz, 4); }

double swr_height(double swr) {
    // The comparison is negated so that a NaN, which compares false with everything, takes this
    // branch too and never reaches log10.
    if (!(swr < kPlotTopSwr)) return 1;  // 10 or more, infinite, not a number
    // Values below 1 are held at the bottom of the axis, where log10 would go negative. Above
    // that, 2 gives 0.301 and 5 gives 0.699.
    if (swr <= 1) return 0;
    return std::log10(swr);
}

// The points to draw: the bandwidth's around the design frequency, else
// the sweep table's.
std::vector<NecSwrPoint> swept_points(const ModelFigures& figures) {
    // A bandwidth whose sweep is empty falls through to the table's points. When those are empty
    // as well the result is empty, which plot_picture turns into its error.
    if (figures.bandwidth && !figures.bandwidth->sweep.empty()) {
        return bandwidth_picture_points(*figures.bandwidth, figures.frequency_mhz);
    }
    std::vector<NecSwrPoint> points;
    for (const SweepPoint& point : figures.sweep) points.push_back({point.frequency_mhz, point.swr});
    return points;
}

// Needs at least one point, and the picture's low_mhz and high_mhz already set, since a side
// without an edge falls back on them.
void add_band(const ModelFigures& figures, std::span<const NecSwrPoint> points, SwrPicture& picture) {
    double lowest = points.front().swr;
    for (const NecSwrPoint& point : points) lowest = std::min(lowest, point.swr);
    NecSwrEdges edges = figures.bandwidth ? figures.bandwidth->edges.two_to_one : nec_swr_edges(points, 2, figures.frequency_mhz);
    // The bandwidth's own minimum replaces the one found among the points, so that the test below
    // and the edges come from the same figures.
    if (figures.bandwidth) lowest = figures.bandwidth->edges.minimum_swr;
    // Without a dip under 2 only the label is set; both band limits stay empty. The negated test
    // sends a NaN minimum the same way.
    if (!(lowest < 2)) {
        picture.band_label = "SWR nowhere under 2 in the sweep";
        return;
    }
    // The shaded band is clipped to the drawn span, because the edges may come from the bandwidth
    // figures rather than from these points. With a sweep from 13.9 MHz, a low edge at 13.987 is
    // kept, while a missing one becomes 13.9.
    picture.band_low_mhz = std::max(edges.low_mhz.value_or(picture.low_mhz), picture.low_mhz);
    picture.band_high_mhz = std::min(edges.high_mhz.value_or(picture.high_mhz), picture.high_mhz);
    // The label gives the edge itself, unclipped, and names the sweep's end only where there is no
    // edge, as in "below 13.9000".
    const std::string low = edges.low_mhz ? mhz_text(*edges.low_mhz) : "below " + mhz_text(picture.low_mhz);
    const std::string high = edges.high_mhz ? mhz_text(*edges.high_mhz) : "above " + mhz_text(picture.high_mhz);
    picture.band_label = "2:1 band " + low + " to " + high + " MHz";
    if (edges.width_khz) picture.band_label += " (" + number(*edges.width_khz, 0) + " kHz)";
}

// Expects the points plot_picture has checked: two or more, the last at a higher frequency than
// the first, as these two become the ends of the x axis.
SwrPicture swr_picture(const ModelFigures& figures, std::span<const NecSwrPoint> points, const std::string& title) {
    SwrPicture picture;
    picture.title = title;
    picture.subtitle = "Modelled with " + figures.engine + ": " + setting_line(figures.setting_parts, OutputUnits::metric) + "; SWR on " +
                       number(figures.z0_ohm) + " ohms";
    picture.x_label = "Frequency (MHz)";
    picture.y_label = "SWR (logarithmic)";
    // mhz and height grow together, so one index names the same point in both.
    for (const NecSwrPoint& point : points) {
        picture.mhz.push_back(point.frequency_mhz);
        picture.height.push_back(swr_height(point.swr));
    }
    picture.low_mhz = points.front().frequency_mhz;
    picture.high_mhz = points.back().frequency_mhz;
    // The ticks go through the same swr_height as the curve, so the two cannot drift apart: 1
    // lands at 0, 3 at 0.477 and 10 at 1.
    for (const double swr : {1.0, 1.5, 2.0, 3.0, 5.0, 10.0}) picture.swr_ticks.push_back({swr_height(swr), number(swr)});
    // Both ends count as inside. A mark beyond them is left unset rather than moved to the edge,
    // where it would show a wrong frequency.
    const auto within = [&](double mhz) { return mhz >= picture.low_mhz && mhz <= picture.high_mhz; };
    if (within(figures.frequency_mhz)) {
        picture.design = PlotMark{figures.frequency_mhz, "design " + mhz_text(figures.frequency_mhz) + " MHz"};
    }
    if (figures.resonance_mhz && within(*figures.resonance_mhz)) {
        picture.resonance = PlotMark{*figures.resonance_mhz, "resonance " + mhz_text(*figures.resonance_mhz) + " MHz"};
    }
    picture.two_to_one_height = swr_height(2);
    add_band(figures, points, picture);
    return picture;
}

// The outline of a cut on the unit disc: the samples joined linearly in
// angle and dB, in steps of a degree at most, back to the first when the
// cut goes all round (as the terminal's polar plot joins them).
void add_outline(std::span<const NecCutPoint> cut, PolarPicture& picture) {
    if (cut.empty()) return;
    double peak = cut.front().gain_dbi;
    for (const NecCutPoint& point : cut) peak = std::max(peak, point.gain_dbi);
    const auto put = [&](double angle, double gain) {
        // A gain 12 dB under the peak gives 1 - 12/30 = 0.6; from 30 dB down the clamp holds the
        // radius at 0, as a negative one would come out on the opposite side.
        const double radius = std::clamp(1 + (gain - peak) / kPlotRangeDb, 0.0, 1.0);
        double right = 0;
        double up = 0;
        polar_direction(picture.cut, angle, right, up);
        picture.x.push_back(radius * right);
        picture.y.push_back(radius * up);
    };
    double largest_gap = 0;
    for (std::size_t i = 1; i < cut.size(); ++i) largest_gap = std::max(largest_gap, cut[i].angle_deg - cut[i - 1].angle_deg);
    // The missing step back to the start is taken to be as wide as the largest gap. Samples from 0
    // to 355 every 5 degrees give 355 + 5 = 360 and close; 0 to 180 gives 185 and stays open. This
    // relies on ascending angles. Two points never close, and the small tolerance absorbs
    // rounding.
    const bool all_round = cut.size() > 2 && cut.back().angle_deg - cut.front().angle_deg + largest_gap >= 360 - 1e-6;
    const std::size_t joins = all_round ? cut.size() : cut.size() - 1;
    put(cut.front().angle_deg, cut.front().gain_dbi);
    for (std::size_t i = 0; i < joins; ++i) {
        const NecCutPoint& from = cut[i];
        const NecCutPoint& to = cut[(i + 1) % cut.size()];
        // On the closing join the first sample is taken a turn later, so the outline goes from 355
        // on to 360 and not backwards through the whole circle to 0.
        const double to_angle = i + 1 == cut.size() ? to.angle_deg + 360 : to.angle_deg;
        // At least one step is made even between equal angles, so that each join ends exactly on
        // its sample.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(to_angle - from.angle_deg))));
        // k starts at 1 because the join's starting point was already put, by the call before the
        // loop or by the join before.
        for (int k = 1; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            put(from.angle_deg + t * (to_angle - from.angle_deg), from.gain_dbi + t * (to.gain_dbi - from.gain_dbi));
        }
    }
}

PolarPicture polar_picture(PolarCut cut, std::span<const NecCutPoint> points, double through_deg) {
    PolarPicture picture;
    picture.cut = cut;
    picture.title = cut == PolarCut::azimuth ? "Azimuth at " + number(through_deg, 0) + " degrees elevation"
                                             : "Elevation at " + number(through_deg, 0) + " degrees azimuth";
    // An empty cut leaves the peak text empty, but still gets its title, rings and spokes.
    if (!points.empty()) {
        double peak = points.front().gain_dbi;
        for (const NecCutPoint& point : points) peak = std::max(peak, point.gain_dbi);
        picture.peak = "peak " + number(peak, 2) + " dBi";
    }
    add_outline(points, picture);
    // Rings fall at radius 1, 2/3, 1/3 and 0, the last being the centre itself. kPlotRangeDb is a
    // double, so the division keeps its fraction.
    for (int db = 0; db <= static_cast<int>(kPlotRangeDb); db += 10) {
        picture.rings.push_back({1 - db / kPlotRangeDb, (db == 0 ? "0" : "-" + std::to_string(db)) + " dB"});
    }
    for (int angle = 0; angle < 360; angle += 30) picture.spokes.push_back({static_cast<double>(angle), std::to_string(angle) + "\u00b0"});
    return picture;
}

}  // namespace

// At 90 degrees an azimuth cut points left (right = -1, up = 0) and an elevation cut straight up
// (right = 0, up = 1).
void polar_direction(PolarCut cut, double angle_deg, double& right, double& up) {
    const double a = angle_deg * std::numbers::pi / 180;
    if (cut == PolarCut::azimuth) {
        right = -std::sin(a);
        up = std::cos(a);
    } else {
        right = std::cos(a);
        up = std::sin(a);
    }
}

std::optional<PlotPicture> plot_picture(const ModelFigures& figures, const std::string& title, std::string& error) {
    const std::vector<NecSwrPoint> points = swept_points(figures);
    // The size is tested first, as front and back need a point. The negated comparison also
    // refuses equal or NaN end frequencies, which would leave the x axis without a span.
    if (points.size() < 2 || !(points.back().frequency_mhz > points.front().frequency_mhz)) {
        error = "the model has no sweep to plot";
        return std::nullopt;
    }
    PlotPicture picture;
    picture.swr = swr_picture(figures, points, title);
    if (figures.pattern) {
        picture.cuts.push_back(
            polar_picture(PolarCut::azimuth, figures.pattern->azimuth, figures.pattern->azimuth_cut_elevation_deg));
        picture.cuts.push_back(polar_picture(PolarCut::elevation, figures.pattern->elevation,
                                             figures.pattern->elevation_cut_azimuth_deg));
    }
    return picture;
}
