// Drawing the picture of --plot with PLplot and writing it whole.
#include "shell/modelling/model_plot.h"

#include "model/arguments.h"
#include "model/same_letters.h"
#include "shell/modelling/plot_picture.h"
#include "shell/modelling/plplot_session.h"
#include "shell/modelling/whole_file.h"

namespace {

// The colours of the picture, as PLplot's colour map 0 numbers them (0
// the white page).
enum Colour : PLINT { page, ink, curve, grid, design_mark, resonance_mark, band, two_to_one, colours };

void set_colours(const PlplotLibrary& pl) {
    pl.scmap0n(colours);
    pl.scol0(page, 255, 255, 255);
    pl.scol0(ink, 0, 0, 0);
    pl.scol0(curve, 0, 80, 200);
    pl.scol0(grid, 200, 200, 200);
    pl.scol0(design_mark, 200, 0, 0);
    pl.scol0(resonance_mark, 0, 130, 0);
    pl.scol0(band, 214, 240, 214);
    pl.scol0(two_to_one, 230, 120, 0);
}

// The page in the device's units (points for SVG, pixels for PNG): the
// curve alone, or the curve over the two cuts side by side.
constexpr PLINT kPageWidth = 900;
constexpr PLINT kCurveHeight = 560;
constexpr PLINT kCurveAndCutsHeight = 1040;

// A vertical mark at `mark.at` with its label near the top, on the side
// `side` (-1 left, 1 right), at `height` up the plot.
void draw_mark(const PlplotLibrary& pl, const PlotMark& mark, PLINT colour, double side, double height) {
    pl.col0(colour);
    pl.lsty(2);
    pl.width(1.5);
    pl.join(mark.at, 0, mark.at, 1);
    pl.lsty(1);
    pl.ptex(mark.at, height, 1, 0, side < 0 ? 1.05 : -0.05, mark.label.c_str());
}

// The side (-1 left, 1 right) of a mark's line its label goes on: the
// side asked for where the label fits between the line and the frame,
// else the other.
double label_side(const PlplotLibrary& pl, const SwrPicture& swr, const PlotMark& mark, double wanted) {
    PLFLT page_left = 0, page_right = 0, page_bottom = 0, page_top = 0;
    pl.gspa(&page_left, &page_right, &page_bottom, &page_top);
    PLFLT left = 0, right = 0, bottom = 0, top = 0;
    pl.gvpd(&left, &right, &bottom, &top);
    const double plot_mm = (right - left) * (page_right - page_left);
    // The label's width from its letters: about 0.6 of the character
    // height each in a sans-serif face, with room to spare.
    PLFLT default_mm = 0, height_mm = 0;
    pl.gchr(&default_mm, &height_mm);
    const double label_mm = 0.7 * height_mm * static_cast<double>(mark.label.size() + 2);
    const double label_mhz = label_mm * (swr.high_mhz - swr.low_mhz) / plot_mm;
    const bool fits = wanted < 0 ? mark.at - label_mhz >= swr.low_mhz : mark.at + label_mhz <= swr.high_mhz;
    return fits ? wanted : -wanted;
}

// PLplot sizes its characters to the page: on the taller page of the
// curve and the cuts they are scaled back near the curve's own size.
constexpr double kCurveAndCutsText = 0.7;

void draw_swr(const PlplotLibrary& pl, const SwrPicture& swr, bool with_cuts) {
    const double text = with_cuts ? kCurveAndCutsText : 1;
    pl.schr(0, text);
    if (with_cuts) {
        pl.vpor(0.09, 0.95, 0.60, 0.91);
    } else {
        pl.vpor(0.09, 0.95, 0.13, 0.84);
    }
    pl.wind(swr.low_mhz, swr.high_mhz, 0, 1);
    if (swr.band_low_mhz && swr.band_high_mhz) {
        const PLFLT x[4] = {*swr.band_low_mhz, *swr.band_high_mhz, *swr.band_high_mhz, *swr.band_low_mhz};
        const PLFLT y[4] = {0, 0, 1, 1};
        pl.col0(band);
        pl.fill(4, x, y);
    }
    pl.col0(grid);
    pl.width(1);
    for (const PlotMark& tick : swr.swr_ticks) pl.join(swr.low_mhz, tick.at, swr.high_mhz, tick.at);
    pl.col0(two_to_one);
    pl.width(1.5);
    pl.join(swr.low_mhz, swr.two_to_one_height, swr.high_mhz, swr.two_to_one_height);
    pl.mtex("rv", 0.5, swr.two_to_one_height, 0, "2:1");

    // The two marks' labels at different heights, each on the side away
    // from the other mark where it fits between its line and the frame.
    const bool resonance_below = swr.resonance && swr.design && swr.resonance->at < swr.design->at;
    if (swr.design) {
        draw_mark(pl, *swr.design, design_mark, label_side(pl, swr, *swr.design, resonance_below ? 1 : -1), 0.93);
    }
    if (swr.resonance) {
        draw_mark(pl, *swr.resonance, resonance_mark, label_side(pl, swr, *swr.resonance, resonance_below ? -1 : 1), 0.85);
    }

    pl.col0(curve);
    pl.width(2.5);
    pl.line(static_cast<PLINT>(swr.mhz.size()), swr.mhz.data(), swr.height.data());

    pl.col0(ink);
    pl.width(1);
    pl.box("bcnst", 0, 0, "bc", 0, 0);
    for (const PlotMark& tick : swr.swr_ticks) pl.mtex("lv", 0.8, tick.at, 1, tick.label.c_str());
    pl.mtex("b", 3.2, 0.5, 0.5, swr.x_label.c_str());
    pl.mtex("l", 3.6, 0.5, 0.5, swr.y_label.c_str());
    pl.mtex("t", 4.2, 0.5, 0.5, swr.title.c_str());
    pl.schr(0, 0.8 * text);
    pl.mtex("t", 2.6, 0.5, 0.5, swr.subtitle.c_str());
    pl.mtex("t", 1.2, 0.5, 0.5, swr.band_label.c_str());
    pl.schr(0, text);
}

void draw_cut(const PlplotLibrary& pl, const PolarPicture& cut, double left, double right) {
    pl.vpas(left, right, 0.04, 0.47, 1);
    pl.wind(-1.3, 1.3, -1.3, 1.3);
    pl.col0(grid);
    pl.width(1);
    for (const PlotMark& ring : cut.rings) {
        if (ring.at > 0) pl.arc(0, 0, ring.at, ring.at, 0, 360, 0, 0);
    }
    pl.col0(ink);
    pl.schr(0, 0.8 * kCurveAndCutsText);
    for (const PlotMark& spoke : cut.spokes) {
        double x = 0;
        double y = 0;
        polar_direction(cut.cut, spoke.at, x, y);
        pl.col0(grid);
        pl.join(0, 0, x, y);
        pl.col0(ink);
        pl.ptex(1.13 * x, 1.13 * y - 0.03, 1, 0, 0.5, spoke.label.c_str());
    }
    // The rings' labels up the radius between the first two spokes.
    double x = 0;
    double y = 0;
    polar_direction(cut.cut, cut.cut == PolarCut::azimuth ? 15 : 75, x, y);
    for (const PlotMark& ring : cut.rings) pl.ptex(ring.at * x, ring.at * y, 1, 0, 0.5, ring.label.c_str());
    if (cut.x.size() > 1) {
        pl.col0(curve);
        pl.width(2);
        pl.line(static_cast<PLINT>(cut.x.size()), cut.x.data(), cut.y.data());
        pl.width(1);
    }
    pl.col0(ink);
    pl.schr(0, kCurveAndCutsText);
    pl.mtex("t", 2.4, 0.5, 0.5, cut.title.c_str());
    pl.schr(0, 0.8 * kCurveAndCutsText);
    pl.mtex("t", 1.0, 0.5, 0.5, cut.peak.c_str());
}

// The drawing PLplot's session calls: no object with a destructor here.
void draw_picture(const PlplotLibrary& pl, const void* data) {
    const PlotPicture& picture = *static_cast<const PlotPicture*>(data);
    set_colours(pl);
    pl.adv(0);
    draw_swr(pl, picture.swr, !picture.cuts.empty());
    if (picture.cuts.size() == 2) {
        draw_cut(pl, picture.cuts[0], 0.02, 0.49);
        draw_cut(pl, picture.cuts[1], 0.51, 0.98);
    }
}

// PLplot reads '#' as the start of an escape: "##" is a '#'.
void escape(std::string& text) {
    for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 2)) text.insert(at, 1, '#');
}

void escape_texts(PlotPicture& picture) {
    SwrPicture& swr = picture.swr;
    for (std::string* text : {&swr.title, &swr.subtitle, &swr.x_label, &swr.y_label, &swr.band_label}) escape(*text);
    for (PlotMark& tick : swr.swr_ticks) escape(tick.label);
    if (swr.design) escape(swr.design->label);
    if (swr.resonance) escape(swr.resonance->label);
    for (PolarPicture& cut : picture.cuts) {
        escape(cut.title);
        escape(cut.peak);
        for (PlotMark& ring : cut.rings) escape(ring.label);
        for (PlotMark& spoke : cut.spokes) escape(spoke.label);
    }
}

}  // namespace

std::optional<PlotFormat> plot_format(std::string_view file_name) {
    const std::size_t dot = file_name.rfind('.');
    const std::size_t slash = file_name.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::nullopt;
    const std::string_view extension = file_name.substr(dot);
    if (same_letters(extension, ".svg")) return PlotFormat::svg;
    if (same_letters(extension, ".png")) return PlotFormat::png;
    return std::nullopt;
}

std::string plot_refusal(const ModellingRequest& request) {
    if (!request.plot_file) return {};
    if (!plot_format(*request.plot_file)) {
        return "--plot takes a file name ending in " + std::string(kPlotExtensions) + ", not " +
               quoted(*request.plot_file, kQuotedPathCharacters);
    }
    if (!request.model && !request.sweep) return "--plot needs --model or --sweep";
    return {};
}

PlotFile model_plot(const ModelFigures& figures, const std::string& title, PlotFormat format) {
    PlotFile file;
    std::optional<PlotPicture> picture = plot_picture(figures, title, file.error);
    if (!picture) return file;
    escape_texts(*picture);
    const char* device = format == PlotFormat::svg ? "svg" : "pngcairo";
    if (plplot_library() == nullptr) {
        file.error = plplot_missing();
        return file;
    }
    if (!plplot_has_device(device)) {
        file.error = format == PlotFormat::svg ? "PLplot has no SVG driver"
                                               : "PLplot's cairo driver, which writes PNG, is not installed "
                                                 "(apt install plplot-driver-cairo)";
        return file;
    }
    const PlplotPage page{device, kPageWidth, picture->cuts.empty() ? kCurveHeight : kCurveAndCutsHeight};
    PlplotOutput output = plplot_render(page, draw_picture, &*picture);
    file.bytes = std::move(output.bytes);
    file.error = std::move(output.error);
    return file;
}

std::string write_model_plot(const std::string& path, PlotFormat format, const ModelFigures& figures,
                             const std::string& title) {
    const PlotFile file = model_plot(figures, title, format);
    if (!file.error.empty()) return file.error;
    return write_whole_file(path, file.bytes);
}
