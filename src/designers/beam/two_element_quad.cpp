// Two-element cubical quad designer: the help page with the frequency (0.5
// to 500 MHz) and spacing (0.01 to 1 wavelength) fields, then the green and
// cyan sketches of both spreader crosses with their spreader lengths, the
// title block and the table of spacing, wire lengths and drill holes, and the
// again-question; and the same lengths as a command-line answer.
#include "designers/beam/two_element_quad.h"

#include <string>
#include <string_view>

#include "model/arithmetic.h"
#include "console/console.h"
#include "model/number_text.h"
#include "console/number_writing.h"
#include "designers/beam/length_figure.h"
#include "widgets/marked_field.h"
#include "widgets/placement.h"
#include "widgets/screen_table.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

namespace {

constexpr float kLowestFrequency = 0.5f;
constexpr float kHighestFrequency = 500;
constexpr float kNarrowestSpacing = 0.01f;
constexpr float kWidestSpacing = 1;

// Loop wire in feet x MHz: HF loops are cut to 984 / F, VHF loops (above
// 50 MHz) to 1005 / F.
float loop_constant(float frequency) { return frequency > 50 ? 1005.0f : 984.0f; }

// From the spreader centre to the loop's corner: half the diagonal of a
// square of the given side, the argument stored before the root is taken.
float spreader_arm(float side) {
    const float half_square = store(checked_divide(static_cast<Real>(side) * side, 2.0f));
    return store(checked_sqrt(half_square));
}

// A spreader spans two arms; feet and inches are doubled apart, so the
// inches are not carried and may reach 23.9.
FeetInches doubled(const FeetInches& arm) {
    return {store(static_cast<Real>(arm.feet) * 2.0f), store(static_cast<Real>(arm.inches) * 2.0f)};
}

void show_quad_page() {
    show_text_page("2 ELEMENT QUAD",
                   {"  This program will give you all the dimensions necessary to build a MONO",
                    "BAND quad. A quad gives a higher signal level at the horizon than a Yagi",
                    "of almost twice its size, and it is easiest to try at 2 metres or above.",
                    "The program corrects automatically for the difference between HF and",
                    "VHF. The diagrams on the result screen are rotated by 90 degrees.",
                    "Materials for the spreaders and the loops are available from commercial",
                    "sources. Mount the quad in the diamond configuration drawn on the",
                    "diagram and feed it at one of the horizontal corners, which gives cross",
                    "polarization.",
                    "DESIGN IS LIMITED TO .5mhz to 500mhz"});
}

// The input box with the frequency prompt; the spacing prompt is written
// only once the frequency is in.
constexpr ScreenItem kFrequencyPrompt[] = {
    Frame{10, 70, 17, 21},
    PlacedText{18, 20, "ENTER DESIGN FREQ. IN MHZ. ->  "},
};
constexpr ScreenItem kSpacingPrompt[] = {
    PlacedText{20, 20, "WAVELENGTH IN DECIMAL FORM ->  "},
};

// Each refusal text covers the prompt's last blank and the field; typing
// goes on over it.
constexpr MarkedField kFrequencyField{.row = 18,
                                      .first_column = 52,
                                      .last_column = 58,
                                      .max_length = 7,
                                      .error_text = "NOT REALLY !!",
                                      .error_at = {18, 50}};
constexpr MarkedField kSpacingField{.row = 20,
                                    .first_column = 52,
                                    .last_column = 56,
                                    .max_length = 5,
                                    .error_text = "WRONG !!!",
                                    .error_at = {20, 50}};

constexpr ScreenItem kOuterFrame[] = {
    ColourChange{Colour::green},
    Frame{1, 80, 2, 24},
};

// One loop's spreader cross in green, the vertical spreader drawn second so
// that it shows at the crossing, and the marks of the loop's corners in
// cyan; as the driven element's stands, the reflector's is moved left.
constexpr ScreenItem kSpreaderCross[] = {
    ColourChange{Colour::green},
    GlyphRun{9, 55, 75, Glyph::double_horizontal},
    GlyphColumn{65, 5, 13, Glyph::double_vertical},
    ColourChange{Colour::cyan},
    PlacedGlyph{5, 63, Glyph::up_arrow},
    GlyphColumn{63, 6, 10, Glyph::line_vertical},
    PlacedGlyph{12, 63, Glyph::line_vertical},
    PlacedGlyph{13, 63, Glyph::down_arrow},
    PlacedGlyph{8, 55, Glyph::down_arrow},
    PlacedGlyph{8, 75, Glyph::down_arrow},
};

// What one sketch writes beside its cross, in cyan: the caption, whose arrow
// follows it at the cursor, the units, the doubled spreader figure and the
// loop's name. The screen and the command-line report both read this table.
struct SpreaderSketch {
    Offset cross;
    PlacedText caption;
    PlacedText units;
    LengthPlace spreader_place;
    PlacedText name;
    FeetInches QuadFigures::*spreader;
};

constexpr SpreaderSketch kSpreaderSketches[] = {
    {{0, 0},
     {11, 38, "LENGTH OF SPREADER V/H   ", Ending::none},
     {12, 42, "feet  -  inches"},
     {13, 42, 52},
     {3, 58, "DRIVEN ELEMENT"},
     &QuadFigures::driven_spreader},
    {{0, -35},
     {11, 3, "LENGTH OF SPREADER V/H  ", Ending::none},
     {12, 7, "feet  -  inches"},
     {13, 7, 18},
     {3, 26, "REFLECTOR"},
     &QuadFigures::reflector_spreader},
};

// The title block in light grey; the frequency and spacing are written
// between its lines.
constexpr ScreenItem kTitleBlock[] = {
    ColourChange{Colour::light_grey},
    PlacedText{3, 5, "2- ELEMENT QUAD"},
    PlacedText{4, 7, "70 ohm feed"},
};

constexpr ScreenItem kTableFrame[] = {Frame{3, 78, 14, 22}};

// One row of the table: its label at column 10, then from column 53 the
// feet through the row's template and the inches right after them. Rows 16
// and 19 stay empty. The screen and the command-line report both read this
// table.
struct TableRow {
    int row;
    std::string_view label;
    std::string_view feet_template;
    FeetInches QuadFigures::*length;
};

constexpr TableRow kTableRows[] = {
    {15, "SPACING IN WAVELENGTH             ->  ", "### FT.", &QuadFigures::spacing},
    {17, "WIRE LENGTH FOR REFLECTOR          ->  ", "#### FT.", &QuadFigures::reflector_loop},
    {18, "DRILL HOLE IN REFLECTOR ELEMENT AT ->  ", "### FT.", &QuadFigures::reflector_arm},
    {20, "WIRE LENGTH FOR DRIVEN ELEMENT     ->  ", "###.# FT.", &QuadFigures::driven_loop},
    {21, "DRILL HOLE IN DRIVEN ELEMENT AT    ->  ", "### FT.", &QuadFigures::driven_arm},
};
constexpr int kTableLabelColumn = 10;
constexpr int kTableFigureColumn = 53;
constexpr std::string_view kTableInchesTemplate = "  ##.# IN.";

bool in_range(float frequency, float spacing) {
    return frequency >= kLowestFrequency && frequency <= kHighestFrequency &&
           spacing >= kNarrowestSpacing && spacing <= kWidestSpacing;
}

void draw_text(const PlacedText& text) {
    const ScreenItem item = text;
    draw_screen({&item, 1});
}

void draw_spreader_sketch(const SpreaderSketch& sketch, const QuadFigures& figures) {
    draw_screen(kSpreaderCross, sketch.cross);
    draw_text(sketch.caption);
    write_line(glyph(Glyph::right_arrow));
    draw_text(sketch.units);
    write_length(sketch.spreader_place, figures.*sketch.spreader);
    draw_text(sketch.name);
}

void draw_title_block(float frequency, float spacing) {
    draw_screen(kTitleBlock);
    move_cursor(5, 7);
    write_formatted("###.##", frequency, true);
    write_line_at(5, 14, "mhz.");
    // A spacing too wide for ".##" spills into "lamda", which covers its
    // last digit.
    move_cursor(6, 8);
    write_formatted(".##", spacing, true);
    write_line_at(6, 12, "lamda");
}

void draw_table_row(const TableRow& row, const QuadFigures& figures) {
    const FeetInches& length = figures.*row.length;
    write_line_at(row.row, kTableLabelColumn, row.label);
    move_cursor(row.row, kTableFigureColumn);
    write_formatted(row.feet_template, length.feet);
    write_formatted(kTableInchesTemplate, length.inches, true);
}

void show_quad_design(float frequency, float spacing) {
    clear_screen();
    const QuadFigures figures = two_element_quad_figures(frequency, spacing);

    draw_screen(kOuterFrame);
    for (const SpreaderSketch& sketch : kSpreaderSketches) draw_spreader_sketch(sketch, figures);
    draw_title_block(frequency, spacing);
    draw_screen(kTableFrame);
    for (const TableRow& row : kTableRows) draw_table_row(row, figures);
}

FigureReport answer_cubical_quad(std::span<const std::string_view> arguments) {
    expect_argument_count(arguments, 2);
    const float frequency =
        number_argument(arguments[0], "frequency", kLowestFrequency, kHighestFrequency, "MHz");
    const float spacing =
        number_argument(arguments[1], "spacing", kNarrowestSpacing, kWidestSpacing, "wavelength");
    const QuadFigures figures = two_element_quad_figures(frequency, spacing);

    FigureReport report{"Two-element cubical quad: " + std::string(arguments[0]) + " MHz, " +
                            std::string(arguments[1]) + " wavelength",
                        {},
                        {}};
    for (const SpreaderSketch& sketch : kSpreaderSketches) {
        // The sketch gives the units in its heads; the line names them.
        report.figures.push_back(text_figure(std::string(sketch.name.text) + " " +
                                    figure_label(sketch.caption.text) + " (ft, in)",
                                length_text(figures.*sketch.spreader)));
    }
    for (const TableRow& row : kTableRows) {
        const FeetInches& length = figures.*row.length;
        report.figures.push_back(text_figure(figure_label(row.label),
                                format_number(row.feet_template, length.feet) +
                                    format_number(kTableInchesTemplate, length.inches)));
    }
    return report;
}

}  // namespace

QuadFigures two_element_quad_figures(float frequency, float spacing) {
    QuadFigures figures;
    figures.loop_constant = loop_constant(frequency);
    const float constant = figures.loop_constant;

    // The spacing's quotient and product are formed in one chain and
    // rounded once; the reflector's 5 % share is stored before it is added.
    const float spacing_feet = store(checked_divide(spacing, frequency) * constant);
    const float driven_loop = store(checked_divide(constant, frequency));
    const float reflector_share = store(static_cast<Real>(driven_loop) * 0.05f);
    const float reflector_loop = store(static_cast<Real>(reflector_share) + driven_loop);
    const float driven_side = store(checked_divide(driven_loop, 4.0f));
    const float reflector_side = store(checked_divide(reflector_loop, 4.0f));
    figures.spacing = split_feet_inches(spacing_feet);
    figures.driven_loop = split_feet_inches(driven_loop);
    figures.reflector_loop = split_feet_inches(reflector_loop);
    figures.driven_arm = split_feet_inches(spreader_arm(driven_side));
    figures.reflector_arm = split_feet_inches(spreader_arm(reflector_side));
    figures.driven_spreader = doubled(figures.driven_arm);
    figures.reflector_spreader = doubled(figures.reflector_arm);
    return figures;
}

void design_two_element_quad(ProgramVariables& variables) {
    float& design_frequency = variables.design_frequency;
    float& design_spacing = variables.design_spacing;

    for (;;) {
        show_quad_page();
        draw_screen(kFrequencyPrompt);
        draw_field_markers(kFrequencyField);
        design_frequency = read_field_value(kFrequencyField);
        draw_screen(kSpacingPrompt);
        draw_field_markers(kSpacingField);
        design_spacing = read_field_value(kSpacingField);

        // Both answers are in before either is judged; a value out of range
        // (an empty field reads as 0) shows the page again.
        if (!in_range(design_frequency, design_spacing)) continue;

        show_quad_design(design_frequency, design_spacing);
        design_frequency = 0;
        design_spacing = 0;
        if (!ask_yes_no("DESIGN ANOTHER ANTENNA  Y  or  N >>>>", 23, 23)) return;
    }
}

namespace {

constexpr Argument kFrequency = design_frequency_argument({kLowestFrequency, kHighestFrequency});
constexpr Argument kSpacing{.usage = "SPACING_WAVELENGTHS",
                            .name = "spacing",
                            .unit = Unit::wavelengths,
                            .range = {kNarrowestSpacing, kWidestSpacing}};
constexpr const Argument* kArguments[] = {&kFrequency, &kSpacing};
constexpr ArgumentForm kForms[] = {{kArguments}};

}  // namespace

const Entry kCubicalQuadEntry{EntryId::cubical_quad,
                              {MenuName::main, '3', " CUBICAL QUAD ANTENNA"},
                              "cubical-quad",
                              "two-element cubical quad: spreaders, wire lengths and drill holes",
                              kForms,
                              answer_cubical_quad};
