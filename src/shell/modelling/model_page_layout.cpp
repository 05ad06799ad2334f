// Laying out the model page on a TextScreen of its own.
#include "shell/modelling/model_page_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <span>

#include "console/glyphs.h"
#include "console/palette.h"
#include "nec/model_bandwidth.h"
#include "shell/modelling/bandwidth_text.h"
#include "shell/modelling/model_lines.h"
#include "shell/modelling/polar_plot.h"
#include "shell/modelling/swr_curve.h"

namespace {

constexpr int kTitleRow = 2;
constexpr int kFirstTextRow = 4;
constexpr int kLastInsideRow = 22;
constexpr int kFooterRow = 23;
constexpr int kTextColumn = 3;
// The curve and the pattern side by side below the text.
constexpr int kCurveColumn = 3;
constexpr int kCurveWidth = 30;  // columns of the bar, SWR 1 to 10
constexpr int kPatternColumn = 54;
constexpr int kLastPatternColumn = 78;
// The least rows the curve and the pattern are drawn in.
constexpr int kLeastGraphicRows = 5;

constexpr std::string_view kReturnLine = "PRESS ANY KEY TO RETURN TO THE DESIGN";

// Words wrapped to the page's width, the first line after `lead`, the
// others indented under it.
void add_wrapped(std::vector<std::string>& lines, std::string_view lead, std::string_view text) {
    const std::string indent(lead.size(), ' ');
    std::string line(lead);
    std::size_t at = 0;
    bool line_has_word = false;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        at = end + 1;
        if (word.empty()) continue;
        if (line_has_word && line.size() + 1 + word.size() > static_cast<std::size_t>(kModelPageWidth)) {
            lines.push_back(line);
            line = indent;
            line_has_word = false;
        }
        if (line_has_word) line += ' ';
        line += word.substr(0, static_cast<std::size_t>(kModelPageWidth) - line.size());
        line_has_word = true;
    }
    lines.push_back(line);
}

void add_line(std::vector<std::string>& lines, std::string text) { add_wrapped(lines, "", text); }

// Writes at a place in the colours, without the fit rule or line breaks.
void put(TextScreen& screen, int row, int column, std::string_view text, Colour colour = Colour::light_grey) {
    screen.set_colours(code_of(colour), code_of(Colour::black));
    screen.move_cursor(row, column);
    screen.write_unfitted(text, false);
}

void put_centred(TextScreen& screen, int row, std::string_view text, Colour colour) {
    const std::string_view shown = text.substr(0, static_cast<std::size_t>(kModelPageWidth));
    put(screen, row, 1 + (TextScreen::columns - static_cast<int>(shown.size())) / 2, shown, colour);
}

// The page's frame and title on a blank screen.
TextScreen framed_page(std::string_view title) {
    TextScreen screen;
    screen.set_colours(code_of(Colour::light_grey), code_of(Colour::black));
    screen.clear_screen();
    screen.hide_cursor();
    const std::string inside(TextScreen::columns - 2, static_cast<char>(code_of(Glyph::double_horizontal)));
    put(screen, 1, 1,
        std::string(1, static_cast<char>(code_of(Glyph::double_top_left))) + inside +
            static_cast<char>(code_of(Glyph::double_top_right)));
    for (int row = 2; row < 24; ++row) {
        put(screen, row, 1, std::string(1, static_cast<char>(code_of(Glyph::double_vertical))));
        put(screen, row, TextScreen::columns, std::string(1, static_cast<char>(code_of(Glyph::double_vertical))));
    }
    put(screen, 24, 1,
        std::string(1, static_cast<char>(code_of(Glyph::double_bottom_left))) + inside +
            static_cast<char>(code_of(Glyph::double_bottom_right)));
    // The program's title marks, where the title leaves room for them.
    const std::string named = "MODEL: " + std::string(title);
    const std::string marked = "-=- " + named + " -=-";
    put_centred(screen, kTitleRow, marked.size() <= static_cast<std::size_t>(kModelPageWidth) ? marked : named,
                Colour::white);
    return screen;
}

// At most `count` of the points, spread evenly from the first to the last,
// the one nearest the design frequency among them (so its row is marked).
std::vector<SwrCurvePoint> spread(const std::vector<SwrCurvePoint>& points, std::size_t count, double design_mhz) {
    if (points.size() <= count || count < 2) return points;
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < count; ++i) kept.push_back((i * (points.size() - 1) + (count - 1) / 2) / (count - 1));
    const auto distance = [&](std::size_t index) { return std::abs(points[index].frequency_mhz - design_mhz); };
    std::size_t design = 0;
    for (std::size_t index = 1; index < points.size(); ++index) {
        if (distance(index) < distance(design)) design = index;
    }
    // The kept point nearest it gives it its place: the order holds, as no
    // other kept point lies between them.
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < kept.size(); ++i) {
        const auto gap = [&](std::size_t k) { return kept[k] > design ? kept[k] - design : design - kept[k]; };
        if (gap(i) < gap(nearest)) nearest = i;
    }
    kept[nearest] = design;
    std::vector<SwrCurvePoint> shown;
    for (const std::size_t index : kept) shown.push_back(points[index]);
    return shown;
}

// The curve's points: the bandwidth's sweep, else the sweep table's.
std::vector<SwrCurvePoint> curve_points(const ModelFigures& figures) {
    std::vector<SwrCurvePoint> points;
    if (figures.bandwidth && !figures.bandwidth->sweep.empty()) {
        for (const NecSwrPoint& point : bandwidth_picture_points(*figures.bandwidth, figures.frequency_mhz)) {
            points.push_back({point.frequency_mhz, point.swr});
        }
    } else {
        for (const SweepPoint& point : figures.sweep) points.push_back({point.frequency_mhz, point.swr});
    }
    return points;
}

// The curve's text in the code page's glyphs: shaded bars, a line at 2:1.
std::string curve_glyphs(std::string line) {
    for (char& c : line) {
        if (c == '#') c = static_cast<char>(code_of(Glyph::light_shade));
        if (c == '|') c = static_cast<char>(code_of(Glyph::line_vertical));
    }
    return line;
}

void draw_curve(TextScreen& screen, const ModelFigures& figures, int top, int rows) {
    const std::vector<SwrCurvePoint> points =
        spread(curve_points(figures), static_cast<std::size_t>(rows - 1), figures.frequency_mhz);
    if (points.empty()) return;
    const std::vector<std::string> lines =
        swr_curve_lines(points, SwrCurveMarks{figures.frequency_mhz, std::nullopt}, false, kCurveWidth);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        put(screen, top + static_cast<int>(line), kCurveColumn, curve_glyphs(lines[line]),
            line == 0 ? Colour::cyan : Colour::light_grey);
    }
}

void draw_pattern(TextScreen& screen, const ModelPattern& pattern, int top, int rows) {
    if (pattern.azimuth.empty()) return;
    std::vector<PolarPoint> points;
    for (const NecCutPoint& point : pattern.azimuth) points.push_back({point.angle_deg, point.gain_dbi});
    // A heading and the plot's two label lines; the plot as round as the
    // cells allow within the page's right edge.
    const int plot_rows = rows - 3;
    const int plot_columns = std::min(2 * plot_rows, kLastPatternColumn - kPatternColumn + 1 - 2 * kPolarMargin);
    const std::vector<std::string> lines =
        polar_plot_lines(points, PolarPlane::azimuth, false, plot_columns, plot_rows);
    put(screen, top, kPatternColumn, "AZIMUTH PATTERN", Colour::cyan);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        put(screen, top + 1 + static_cast<int>(line), kPatternColumn, lines[line]);
    }
}

}  // namespace

std::vector<std::string> model_page_lines(const ModelFigures& figures) {
    // The command line's own lines, in the design's units; of the
    // bandwidth, its 2:1 edges.
    std::vector<std::string> lines;
    for (const std::string& line : model_summary_lines(figures, OutputUnits::imperial)) add_line(lines, line);
    if (figures.bandwidth) {
        const NecBandwidth& edges = figures.bandwidth->edges;
        add_line(lines, "SWR under 2: " + swr_edges_text(edges.two_to_one, {edges.minimum_mhz, edges.minimum_swr},
                                                         figures.bandwidth->sweep));
    }
    for (const std::string& note : model_note_texts(figures, OutputUnits::imperial)) add_wrapped(lines, "note: ", note);
    return lines;
}

TextScreen model_page_screen(std::string_view title, const ModelFigures& figures) {
    TextScreen screen = framed_page(title);
    std::vector<std::string> lines = model_page_lines(figures);
    const bool has_curve = !curve_points(figures).empty();
    const bool has_pattern = figures.pattern && !figures.pattern->azimuth.empty();
    const int text_rows = kLastInsideRow - kFirstTextRow + 1;
    // The text first; the graphics take what rows are left, when enough.
    if (static_cast<int>(lines.size()) > text_rows) {
        lines.resize(static_cast<std::size_t>(text_rows));
        lines.back() = "... (antenna-calc COMMAND --model gives every line)";
    }
    int row = kFirstTextRow;
    for (const std::string& line : lines) {
        const bool note = line.rfind("note: ", 0) == 0 || line.rfind("      ", 0) == 0;
        put(screen, row++, kTextColumn, line, note ? Colour::yellow : Colour::light_grey);
    }
    const int graphics_top = row + 1;
    const int graphics_rows = kLastInsideRow - graphics_top + 1;
    if ((has_curve || has_pattern) && graphics_rows >= kLeastGraphicRows) {
        if (has_curve) draw_curve(screen, figures, graphics_top, graphics_rows);
        if (has_pattern) draw_pattern(screen, *figures.pattern, graphics_top, graphics_rows);
    }
    put_centred(screen, kFooterRow, kReturnLine, Colour::light_grey);
    screen.set_colours(code_of(Colour::light_grey), code_of(Colour::black));
    return screen;
}

TextScreen model_running_screen(std::string_view title) {
    TextScreen screen = framed_page(title);
    put_centred(screen, 11, "MODELLING THE DESIGN WITH NEC2C ...", Colour::light_grey);
    put_centred(screen, 13, "ESC CANCELS", Colour::cyan);
    screen.set_colours(code_of(Colour::light_grey), code_of(Colour::black));
    return screen;
}

TextScreen model_failed_screen(std::string_view title, std::string_view problem) {
    TextScreen screen = framed_page(title);
    put_centred(screen, 11, problem, Colour::yellow);
    put_centred(screen, kFooterRow, kReturnLine, Colour::light_grey);
    screen.set_colours(code_of(Colour::light_grey), code_of(Colour::black));
    return screen;
}
