// Two-element cubical quad designer: the help page with the frequency (0.5
// to 500 MHz) and spacing (0.01 to 1 wavelength) fields, then the green and
// cyan sketches of both spreader crosses with their spreader lengths, the
// title block and the table of spacing, wire lengths and drill holes, and the
// again-question.
#include "designers/beam/two_element_quad.h"

#include <string_view>

#include "console/arithmetic.h"
#include "console/console.h"
#include "console/number_writing.h"
#include "widgets/box.h"
#include "widgets/units.h"
#include "widgets/marked_field.h"
#include "widgets/placement.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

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

// One table row: its label, then the feet through the row's template and the
// inches right after them.
void write_table_row(int row, std::string_view label, std::string_view feet_template,
                     const FeetInches& pair) {
    write_line_at(row, 10, label);
    move_cursor(row, 53);
    write_formatted(feet_template, pair.feet);
    write_formatted("  ##.# IN.", pair.inches, true);
}

void show_quad_design(float frequency, float spacing, float loop_constant) {
    clear_screen();

    const float spacing_feet = store(checked_divide(spacing, frequency) * loop_constant);
    const float driven_loop = store(checked_divide(loop_constant, frequency));
    const float reflector_share = store(static_cast<Real>(driven_loop) * 0.05f);
    const float reflector_loop = store(static_cast<Real>(reflector_share) + driven_loop);
    const float driven_side = store(checked_divide(driven_loop, 4.0f));
    const float reflector_side = store(checked_divide(reflector_loop, 4.0f));
    const FeetInches spacing_pair = split_feet_inches(spacing_feet);
    const FeetInches driven_loop_pair = split_feet_inches(driven_loop);
    const FeetInches reflector_loop_pair = split_feet_inches(reflector_loop);
    const FeetInches driven_arm = split_feet_inches(spreader_arm(driven_side));
    const FeetInches reflector_arm = split_feet_inches(spreader_arm(reflector_side));
    const FeetInches driven_spreader = doubled(driven_arm);
    const FeetInches reflector_spreader = doubled(reflector_arm);

    set_colours(2, 0);
    draw_box(1, 80, 2, 24);

    // Driven element, on the right: the spreader cross in green, the loop's
    // corner marks and the spreader length in cyan.
    write_glyph_run(9, 55, 75, Glyph::double_horizontal);
    write_glyph_column(65, 5, 13, Glyph::double_vertical);
    set_colours(3, 0);
    write_glyph_at(5, 63, Glyph::up_arrow);
    write_glyph_column(63, 6, 10, Glyph::line_vertical);
    write_glyph_at(12, 63, Glyph::line_vertical);
    write_glyph_at(13, 63, Glyph::down_arrow);
    write_glyph_at(8, 55, Glyph::down_arrow);
    write_glyph_at(8, 75, Glyph::down_arrow);
    move_cursor(11, 38);
    write_text("LENGTH OF SPREADER V/H   ");
    write_line(glyph(Glyph::right_arrow));
    write_line_at(12, 42, "feet  -  inches");
    move_cursor(13, 42);
    write_formatted("###", driven_spreader.feet, true);
    move_cursor(13, 52);
    write_formatted("##.#", driven_spreader.inches, true);
    write_line_at(3, 58, "DRIVEN ELEMENT");

    // Reflector, the same figure on the left.
    set_colours(2, 0);
    write_glyph_run(9, 20, 40, Glyph::double_horizontal);
    write_glyph_column(30, 5, 13, Glyph::double_vertical);
    set_colours(3, 0);
    write_glyph_at(5, 28, Glyph::up_arrow);
    write_glyph_column(28, 6, 10, Glyph::line_vertical);
    write_glyph_at(12, 28, Glyph::line_vertical);
    write_glyph_at(13, 28, Glyph::down_arrow);
    write_glyph_at(8, 20, Glyph::down_arrow);
    write_glyph_at(8, 40, Glyph::down_arrow);
    move_cursor(11, 3);
    write_text("LENGTH OF SPREADER V/H  ");
    write_line(glyph(Glyph::right_arrow));
    write_line_at(12, 7, "feet  -  inches");
    move_cursor(13, 7);
    write_formatted("###", reflector_spreader.feet, true);
    move_cursor(13, 18);
    write_formatted("##.#", reflector_spreader.inches, true);
    write_line_at(3, 26, "REFLECTOR");

    set_colours(7, 0);
    write_line_at(3, 5, "2- ELEMENT QUAD");
    write_line_at(4, 7, "70 ohm feed");
    move_cursor(5, 7);
    write_formatted("###.##", frequency, true);
    write_line_at(5, 14, "mhz.");
    move_cursor(6, 8);
    write_formatted(".##", spacing, true);
    write_line_at(6, 12, "lamda");

    draw_box(3, 78, 14, 22);
    write_table_row(15, "SPACING IN WAVELENGTH             ->  ", "### FT.", spacing_pair);
    write_table_row(17, "WIRE LENGTH FOR REFLECTOR          ->  ", "#### FT.", reflector_loop_pair);
    write_table_row(18, "DRILL HOLE IN REFLECTOR ELEMENT AT ->  ", "### FT.", reflector_arm);
    write_table_row(20, "WIRE LENGTH FOR DRIVEN ELEMENT     ->  ", "###.# FT.", driven_loop_pair);
    write_table_row(21, "DRILL HOLE IN DRIVEN ELEMENT AT    ->  ", "### FT.", driven_arm);
}

}  // namespace

void design_two_element_quad(ProgramVariables& variables) {
    float& design_frequency = variables.design_frequency;
    float& design_spacing = variables.design_spacing;

    for (;;) {
        show_quad_page();
        draw_box(10, 70, 17, 21);

        write_line_at(18, 20, "ENTER DESIGN FREQ. IN MHZ. ->  ");
        const MarkedField frequency_field{18, 52, 58, 7, "NOT REALLY !!", {18, 50}};
        draw_field_markers(frequency_field);
        design_frequency = read_field_value(frequency_field);

        write_line_at(20, 20, "WAVELENGTH IN DECIMAL FORM ->  ");
        const MarkedField spacing_field{20, 52, 56, 5, "WRONG !!!", {20, 50}};
        draw_field_markers(spacing_field);
        design_spacing = read_field_value(spacing_field);

        // Both answers are in before either is judged; a value out of range
        // (an empty field reads as 0) shows the page again.
        const float frequency = design_frequency;
        const float spacing = design_spacing;
        if (frequency > 500 || frequency < 0.5f) continue;
        // Loop wire in feet x MHz: HF loops are cut to 984 / F, VHF loops
        // (above 50 MHz) to 1005 / F.
        const float loop_constant = frequency > 50 ? 1005.0f : 984.0f;
        if (spacing < 0.01f || spacing > 1) continue;

        show_quad_design(frequency, spacing, loop_constant);

        design_frequency = 0;
        design_spacing = 0;
        if (!ask_yes_no("DESIGN ANOTHER ANTENNA  Y  or  N >>>>", 23, 23)) return;
    }
}
