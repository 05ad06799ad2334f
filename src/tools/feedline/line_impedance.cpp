// The ladder-line and coax impedance screens: the wire-gauge calculator,
// then either kind of line, read and shown by one runner from a
// description of the kind's screen, with the figures of
// model/feedline/line_impedance.h behind their captions.
#include "tools/feedline/line_impedance.h"

#include <array>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "console/number_writing.h"
#include "model/feedline/line_impedance.h"
#include "tools/feedline/result_text.h"
#include "model/feedline/wire_gauge.h"
#include "tools/feedline/feedline_figure_tables.h"
#include "widgets/marked_field.h"
#include "widgets/placement.h"
#include "widgets/screen_table.h"
#include "widgets/yes_no.h"

namespace {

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
    Range range;
};

// What sets the two kinds of line apart on the screen.
struct LineScreen {
    LineKind kind;
    PlacedText erase_question;
    std::array<ScreenItem, 4> outer_step;  // drawn again before every try
    DimensionField outer;
    PlacedText inner_prompt;
    DimensionField inner;  // a gauge's conductor is shown in place of the field
    PlacedText result_caption;
    std::string_view again_prompt;
};

constexpr LineScreen kLadderLine{
    .kind = LineKind::ladder,
    .erase_question = {14, 15, blanks(23), Ending::none},
    .outer_step = {PlacedText{8, 15, blanks(56), Ending::none}, PlacedText{12, 15, blanks(58), Ending::none},
                   PlacedText{6, 24, "FIGURE IMPEDANCE FOR LADDER LINE", Ending::none},
                   PlacedText{10, 10, "ENTER SPACING BETWEEN WIRES ->", Ending::none}},
    .outer = {{.row = 10, .first_column = 43, .last_column = 45, .max_length = 3}, 47, kLadderSpacing.range},
    .inner_prompt = {14, 10, kLadderRadiusCaption, Ending::none},
    .inner = {{.row = 14, .first_column = 43, .last_column = 45, .max_length = 4}, 47, kLadderRadius.range},
    .result_caption = {18, 10, kLadderImpedanceCaption, Ending::none},
    .again_prompt = "USE AGAIN  Y  OR  N  >>>>>",
};

constexpr LineScreen kCoaxLine{
    .kind = LineKind::coax,
    .erase_question = {14, 15, blanks(27), Ending::none},
    .outer_step = {PlacedText{8, 15, blanks(61), Ending::none}, PlacedText{12, 15, blanks(60), Ending::none},
                   PlacedText{6, 30, "- FIGURE COAX LINE -", Ending::none},
                   PlacedText{10, 10, "ENTER INNER DIAMETER OF OUTER SHIELD ->", Ending::none}},
    .outer = {{.row = 10, .first_column = 51, .last_column = 54, .max_length = 4}, 57, kCoaxShield.range},
    .inner_prompt = {14, 10, kCoaxInnerConductorCaption, Ending::none},
    .inner = {{.row = 14, .first_column = 51, .last_column = 54, .max_length = 4}, 57, kCoaxInnerConductor.range},
    .result_caption = {18, 10, kCoaxImpedanceCaption, Ending::none},
    .again_prompt = "USE AGAIN  Y  or  N  >>>>>",
};

// A gauge looked up with the wire calculator, and its conductor radius.
struct GaugeWire {
    float gauge;
    float radius_inches;
};

// Asks for the wire calculator; with it, reads a gauge and shows its
// radius. A looked-up gauge serves only the pass it was looked up in.
std::optional<GaugeWire> look_up_gauge(float& wire_gauge) {
    if (!ask_yes_no("", 23, 40)) return std::nullopt;
    draw_text(kGaugePrompt);
    // Only digits, "." and "/" fit in two characters, so every accepted
    // gauge is a whole number that the table holds.
    wire_gauge = read_marked_value(kGaugeField, kLineGauge.range.low, kLineGauge.range.high);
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

bool accepts(const DimensionField& dimension, float value) { return dimension.range.contains(value); }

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
            const Figure shown[] = {gauge_conductor_figure(line.kind, conductor, gauge->gauge)};
            draw_table_figures(kLineImpedanceFigures, shown);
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
    const Figure shown[] = {impedance_figure(line.kind, figures)};
    draw_table_figures(kLineImpedanceFigures, shown);
    return figures;
}

}  // namespace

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
