// Two-element cubical quad designer: the help page with the frequency (0.5
// to 500 MHz) and spacing (0.01 to 1 wavelength) fields, then the green and
// cyan sketches of both spreader crosses with their spreader lengths, the
// title block and the table of spacing, wire lengths and drill holes, and the
// again-question.
#include "designers/beam/two_element_quad.h"

#include "designers/beam/quad_figure_tables.h"
#include "model/beam/two_element_quad.h"

#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/number_writing.h"
#include "widgets/design_again.h"
#include "widgets/marked_field.h"
#include "widgets/placement.h"
#include "widgets/screen_table.h"
#include "widgets/text_page.h"

namespace {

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

// What one sketch writes beside its cross besides its caption: the units in
// cyan, and the loop's name above the cross; the sketches stand in the order
// of kQuadSpreaderFigures.
struct SpreaderSketch {
    Offset cross;
    PlacedText units;
    PlacedText name;
};

constexpr SpreaderSketch kSpreaderSketches[] = {
    {{0, 0}, {12, 42, "feet  -  inches"}, {3, 58, "DRIVEN ELEMENT"}},
    {{0, -35}, {12, 7, "feet  -  inches"}, {3, 26, "REFLECTOR"}},
};

// The title block in light grey; the frequency and spacing are written
// between its lines.
constexpr ScreenItem kTitleBlock[] = {
    ColourChange{Colour::light_grey},
    PlacedText{3, 5, "2- ELEMENT QUAD"},
    PlacedText{4, 7, "70 ohm feed"},
};

constexpr ScreenItem kTableFrame[] = {Frame{3, 78, 14, 22}};

bool in_range(float frequency, float spacing) {
    return kQuadFrequency.range.contains(frequency) && kQuadSpacing.range.contains(spacing);
}

void draw_text(const PlacedText& text) {
    const ScreenItem item = text;
    draw_screen({&item, 1});
}

void draw_spreader_sketch(const SpreaderSketch& sketch, const ScreenFigure& row, const Figure& spreader) {
    draw_screen(kSpreaderCross, sketch.cross);
    draw_text({row.caption_row, row.caption_column, row.caption, Ending::none});
    write_line(glyph(Glyph::right_arrow));
    draw_text(sketch.units);
    draw_table_figures(kQuadSpreaderFigures, {&spreader, 1});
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

void show_quad_design(float frequency, float spacing) {
    clear_screen();
    const QuadFigures figures = two_element_quad_figures(frequency, spacing);
    const std::vector<Figure> spreaders = two_element_quad_spreader_figures(figures);
    const std::vector<Figure> table = two_element_quad_table_figures(figures);

    draw_screen(kOuterFrame);
    for (std::size_t index = 0; index < std::size(kSpreaderSketches); ++index) {
        draw_spreader_sketch(kSpreaderSketches[index], kQuadSpreaderFigures[index], spreaders[index]);
    }
    draw_title_block(frequency, spacing);
    draw_screen(kTableFrame);
    for (std::size_t index = 0; index < kQuadTableFigures.size(); ++index) {
        const ScreenFigure& row = kQuadTableFigures[index];
        write_line_at(row.spots[0].row, row.caption_column, row.caption);
        draw_table_figures(kQuadTableFigures, std::span(table).subspan(index, 1));
    }
}

}  // namespace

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
        const ShownDesign design{EntryId::cubical_quad,
                                 {argument_text(design_frequency), argument_text(design_spacing)}};
        design_frequency = 0;
        design_spacing = 0;
        if (!ask_design_again("DESIGN ANOTHER ANTENNA  Y  or  N >>>>", 23, 23, design)) return;
    }
}
