// Ladder-line and coax impedance: 276 log10(spacing / radius) for open-wire
// line, 138 log10(shield / inner conductor) for air-spaced coax. The
// conductor may come from a wire gauge looked up first. Both kinds of line
// are read and shown by one runner from a description of the kind's
// screen; the command-line answer takes its figure and texts from the same
// functions.
#include "tools/feedline/line_impedance.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/arithmetic.h"
#include "console/console.h"
#include "console/number_writing.h"
#include "tools/feedline/result_text.h"
#include "model/feedline/wire_gauge.h"
#include "widgets/marked_field.h"
#include "widgets/placement.h"
#include "widgets/screen_table.h"
#include "widgets/yes_no.h"

namespace {

// The impedance formulas in natural logarithms: 276 / ln 10 for two
// parallel wires, 138 / ln 10 for an air-spaced coaxial line.
constexpr float kLadderOhmsPerNeper = 119.86528f;
constexpr float kCoaxOhmsPerNeper = 59.93264f;

// Blank runs erase earlier lines of the screen.
constexpr auto kBlankRow = [] {
    std::array<char, 80> row{};
    row.fill(' ');
    return row;
}();
constexpr std::string_view blanks(std::size_t count) { return {kBlankRow.data(), count}; }

constexpr ScreenItem kFirstScreen[] = {
    Frame{2, 78, 2, 22},
    PlacedText{4, 23, "- LADDER OR COAX LINES IMPEDANCE -", Ending::none},
    PlacedText{8, 15, "NEED WIRE CALCULATOR  Y  or  N", Ending::none},
};
constexpr PlacedText kGaugePrompt{8, 15, "CALCULATES 8 TO 30 GAUGE WIRE. ENTER SIZE ->", Ending::none};
// A refused key only sounds the field editor's tones: the error text is
// empty.
constexpr MarkedField kGaugeField{.row = 8, .first_column = 60, .last_column = 62, .max_length = 2,
                                  .error_text = "", .error_at = {23, 40}};
constexpr PlacedText kGaugeRadiusCaption{12, 15, "HERE IS THE RADIUS OF ", Ending::none};
constexpr PlacedText kLadderQuestion{14, 15, "LADDER LINE ?  Y or N          ", Ending::none};

// A dimension typed in inches: its markers, "in." behind them, the field,
// and the values it takes.
struct DimensionField {
    MarkedField field;
    int inches_column;
    float low;
    float high;
};

// What sets the two kinds of line apart on the screen and on the command
// line.
struct LineScreen {
    LineKind kind;
    std::string_view design_name;  // for the command-line title
    std::string_view outer_name;
    std::string_view inner_name;
    PlacedText erase_question;
    std::array<ScreenItem, 4> outer_step;  // drawn again before every try
    DimensionField outer;
    PlacedText inner_prompt;
    DimensionField inner;  // a gauge conductor is shown at its first marker
    int gauge_number_column;
    PlacedText result_caption;
    int result_column;
    std::string_view again_prompt;
};

constexpr LineScreen kLadderLine{
    .kind = LineKind::ladder,
    .design_name = "Ladder-line impedance",
    .outer_name = "spacing",
    .inner_name = "radius",
    .erase_question = {14, 15, blanks(23), Ending::none},
    .outer_step = {PlacedText{8, 15, blanks(56), Ending::none}, PlacedText{12, 15, blanks(58), Ending::none},
                   PlacedText{6, 24, "FIGURE IMPEDANCE FOR LADDER LINE", Ending::none},
                   PlacedText{10, 10, "ENTER SPACING BETWEEN WIRES ->", Ending::none}},
    .outer = {{.row = 10, .first_column = 43, .last_column = 45, .max_length = 3}, 47, 0.01f, 12},
    .inner_prompt = {14, 10, "ENTER RADIUS OF CONDUCTOR    ->", Ending::none},
    .inner = {{.row = 14, .first_column = 43, .last_column = 45, .max_length = 4}, 47, 0.01f, 1},
    .gauge_number_column = 50,
    .result_caption = {18, 10, "THE IMPEDANCE FOR THIS LINE IS ->", Ending::none},
    .result_column = 52,
    .again_prompt = "USE AGAIN  Y  OR  N  >>>>>",
};

constexpr LineScreen kCoaxLine{
    .kind = LineKind::coax,
    .design_name = "Coax impedance",
    .outer_name = "shield",
    .inner_name = "inner conductor",
    .erase_question = {14, 15, blanks(27), Ending::none},
    .outer_step = {PlacedText{8, 15, blanks(61), Ending::none}, PlacedText{12, 15, blanks(60), Ending::none},
                   PlacedText{6, 30, "- FIGURE COAX LINE -", Ending::none},
                   PlacedText{10, 10, "ENTER INNER DIAMETER OF OUTER SHIELD ->", Ending::none}},
    .outer = {{.row = 10, .first_column = 51, .last_column = 54, .max_length = 4}, 57, 0.01f, 6},
    .inner_prompt = {14, 10, "ENTER DIAMETER OF INNER CONDUCTOR    ->", Ending::none},
    .inner = {{.row = 14, .first_column = 51, .last_column = 54, .max_length = 4}, 57, 0.001f, 1},
    .gauge_number_column = 58,
    .result_caption = {18, 10, "THE IMPEDANCE FOR THIS COAX IS       ->", Ending::none},
    .result_column = 57,
    .again_prompt = "USE AGAIN  Y  or  N  >>>>>",
};

const LineScreen& screen_of(LineKind kind) { return kind == LineKind::ladder ? kLadderLine : kCoaxLine; }

// A gauge looked up with the wire calculator, and its conductor radius.
struct GaugeWire {
    float gauge;
    float radius_inches;
};

// The conductor taken from a gauge, in two parts: its size, then the gauge.
struct GaugeConductorTexts {
    std::string size;
    std::string gauge;
};

GaugeConductorTexts gauge_conductor_texts(float conductor, float gauge) {
    return {format_number(".### -", conductor), number_text(gauge) + "- GAUGE WIRE"};
}

std::string impedance_text(const LineFigures& figures) {
    return format_number("####.# ohms.", figures.impedance);
}

// Asks for the wire calculator; with it, reads a gauge and shows its
// radius. A looked-up gauge serves only the pass it was looked up in.
std::optional<GaugeWire> look_up_gauge(float& wire_gauge) {
    if (!ask_yes_no("", 23, 40)) return std::nullopt;
    draw_text(kGaugePrompt);
    // Only digits, "." and "/" fit in two characters, so every accepted
    // gauge is a whole number that the table holds.
    wire_gauge = read_marked_value(kGaugeField, 8, 30);
    float radius = 0;
    gauge_radius(wire_gauge, radius);
    draw_text(kGaugeRadiusCaption);
    write_number(wire_gauge);
    write_text("GAUGE WIRE  ");
    write_formatted(".### RADIUS", radius, true);
    return GaugeWire{wire_gauge, radius};
}

// One try of a dimension field: markers, then "in.", then the field.
float read_inches(const DimensionField& dimension) {
    draw_field_markers(dimension.field);
    write_line_at(dimension.field.row, dimension.inches_column, "in.");
    return read_field_value(dimension.field);
}

bool accepts(const DimensionField& dimension, float value) {
    return value >= dimension.low && value <= dimension.high;
}

// Every typed value lands in `outer` (the program-wide spacing) at once.
void read_outer(const LineScreen& line, float& outer) {
    do {
        draw_screen(line.outer_step);  // the gauge lines are erased again on every try
        outer = read_inches(line.outer);
    } while (!accepts(line.outer, outer));
}

// Typed, or the gauge's conductor shown in place of the field.
float read_inner(const LineScreen& line, const std::optional<GaugeWire>& gauge) {
    for (;;) {
        draw_text(line.inner_prompt);
        if (gauge) {
            const float conductor = conductor_from_gauge(line.kind, gauge->radius_inches);
            const GaugeConductorTexts texts = gauge_conductor_texts(conductor, gauge->gauge);
            write_line_at(line.inner.field.row, line.inner.field.first_column, texts.size);
            write_line_at(line.inner.field.row, line.gauge_number_column, texts.gauge);
            return conductor;
        }
        const float inner = read_inches(line.inner);
        if (accepts(line.inner, inner)) return inner;
    }
}

// Reads the line's dimensions and shows its impedance. A pair that makes
// no line is read again from the outer dimension.
LineFigures run_line(const LineScreen& line, const std::optional<GaugeWire>& gauge, float& outer) {
    draw_text(line.erase_question);
    float inner = 0;
    do {
        read_outer(line, outer);
        inner = read_inner(line, gauge);
    } while (!makes_a_line(line.kind, outer, inner));

    const LineFigures figures = line_figures(line.kind, outer, inner);
    draw_text(line.result_caption);
    write_line_at(line.result_caption.row, line.result_column, impedance_text(figures));
    return figures;
}

std::string without_blanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// The inner argument: a dimension in inches, or "gauge:" and a whole gauge
// from 8 to 30.
struct InnerArgument {
    float inches;                    // the radius or inner diameter taken
    std::optional<GaugeWire> gauge;  // when given as a gauge
    std::string_view given;          // the dimension or gauge as given
};

InnerArgument inner_argument(const LineScreen& line, std::string_view text) {
    constexpr std::string_view gauge_prefix = "gauge:";
    if (!text.starts_with(gauge_prefix)) {
        const float inches = number_argument(text, line.inner_name, line.inner.low, line.inner.high, "in");
        return {inches, std::nullopt, text};
    }
    const std::string_view typed = text.substr(gauge_prefix.size());
    GaugeWire wire{number_argument(typed, "gauge", 8, 30, ""), 0};
    if (floor_int(wire.gauge) != wire.gauge) {
        throw BadArgument{"gauge: " + std::string(typed) + " is not a whole gauge (8 to 30)"};
    }
    gauge_radius(wire.gauge, wire.radius_inches);
    return {conductor_from_gauge(line.kind, wire.radius_inches), wire, typed};
}

// A pair the screen would read again is refused, saying why.
void refuse_unless_a_line(const LineScreen& line, float outer, const InnerArgument& inner,
                          std::string_view outer_text) {
    if (makes_a_line(line.kind, outer, inner.inches)) return;
    const std::string inner_text = without_blanks(number_text(inner.inches)) + " in";
    if (line.kind == LineKind::ladder) {
        throw BadArgument{"spacing: " + std::string(outer_text) + " in is not more than twice the radius (" +
                          inner_text + "): the wires would touch"};
    }
    throw BadArgument{"inner conductor: " + inner_text + " is not narrower than the shield (" +
                      std::string(outer_text) + " in)"};
}

FigureReport answer(std::span<const std::string_view> arguments) {
    expect_argument_count(arguments, 3);
    constexpr std::string_view kinds[] = {"ladder", "coax"};
    const LineKind kind =
        choice_argument(arguments[0], "line", kinds) == 0 ? LineKind::ladder : LineKind::coax;
    const LineScreen& line = screen_of(kind);
    const float outer = number_argument(arguments[1], line.outer_name, line.outer.low, line.outer.high, "in");
    const InnerArgument inner = inner_argument(line, arguments[2]);
    refuse_unless_a_line(line, outer, inner, arguments[1]);

    FigureReport report{std::string(line.design_name) + ": " + std::string(line.outer_name) + " " +
                            std::string(arguments[1]) + " in, ",
                        {}};
    if (inner.gauge) {
        report.title += "gauge " + std::string(inner.given);
        const GaugeConductorTexts texts = gauge_conductor_texts(inner.inches, inner.gauge->gauge);
        report.figures.push_back(text_figure(figure_label(line.inner_prompt.text), joined_parts(texts.size, texts.gauge)));
    } else {
        report.title += std::string(line.inner_name) + " " + std::string(inner.given) + " in";
    }
    report.figures.push_back(text_figure(figure_label(line.result_caption.text),
                            impedance_text(line_figures(kind, outer, inner.inches))));
    return report;
}

}  // namespace

float conductor_from_gauge(LineKind kind, float gauge_radius_inches) {
    if (kind == LineKind::ladder) return gauge_radius_inches;
    return store(2 * static_cast<Real>(gauge_radius_inches));
}

bool makes_a_line(LineKind kind, float outer_inches, float inner_inches) {
    if (kind == LineKind::ladder) return outer_inches > 2 * static_cast<Real>(inner_inches);
    return inner_inches < outer_inches;
}

LineFigures line_figures(LineKind kind, float outer_inches, float inner_inches) {
    const float ohms_per_neper = kind == LineKind::ladder ? kLadderOhmsPerNeper : kCoaxOhmsPerNeper;
    return {store(ohms_per_neper * checked_log(checked_divide(outer_inches, inner_inches)))};
}

void line_impedance_tool(ProgramVariables& variables) {
    for (;;) {
        clear_screen();
        draw_screen(kFirstScreen);
        const std::optional<GaugeWire> gauge = look_up_gauge(variables.wire_gauge);
        draw_text(kLadderQuestion);
        const LineScreen& line = ask_yes_no("", 23, 40) ? kLadderLine : kCoaxLine;
        const LineFigures figures = run_line(line, gauge, variables.line_spacing);
        if (line.kind == LineKind::ladder) variables.ladder_line_impedance = figures.impedance;
        if (!ask_yes_no(line.again_prompt, 23, 27)) return;
    }
}

namespace {

constexpr std::string_view kLadderWords[] = {"ladder"};
constexpr std::string_view kCoaxWords[] = {"coax"};
constexpr Argument kLadder{.usage = "ladder", .name = "line", .kind = ArgumentKind::word, .words = kLadderWords};
constexpr Argument kCoax{.usage = "coax", .name = "line", .kind = ArgumentKind::word, .words = kCoaxWords};
constexpr Argument kSpacing{.usage = "SPACING_IN", .name = "spacing", .unit = Unit::inches, .range = {0.01f, 12}};
constexpr Argument kRadius{.usage = "RADIUS_IN|gauge:GAUGE", .name = "radius", .unit = Unit::inches,
                           .range = {0.01f, 1}, .note = "or gauge:8 to gauge:30"};
constexpr Argument kShield{.usage = "SHIELD_IN", .name = "shield", .unit = Unit::inches, .range = {0.01f, 6}};
constexpr Argument kInner{.usage = "INNER_IN|gauge:GAUGE", .name = "inner conductor", .unit = Unit::inches,
                          .range = {0.001f, 1}, .note = "or gauge:8 to gauge:30"};
constexpr const Argument* kLadderArguments[] = {&kLadder, &kSpacing, &kRadius};
constexpr const Argument* kCoaxArguments[] = {&kCoax, &kShield, &kInner};
constexpr ArgumentForm kForms[] = {{kLadderArguments}, {kCoaxArguments}};

}  // namespace

const Entry kLineImpedanceEntry{EntryId::line_impedance,
                                {MenuName::tools, '3', "LADDER LINE OR COAX `Z'"},
                                "line-impedance",
                                "ladder line (spacing, radius) or coax (shield, inner), inches",
                                kForms,
                                answer,
                                EntryKind::tool};
