// The dipole sketch and the length panel of the wire designers' result
// screens.
#include "designers/wire/dipole_sketch.h"

#include "console/console.h"
#include "console/number_writing.h"
#include "widgets/box.h"
#include "widgets/units.h"
#include "widgets/placement.h"

void draw_dipole_diagram(int title_column, std::string_view title) {
    clear_screen();
    set_colours(7, 0);
    draw_box(2, 78, 2, 22);
    set_colours(7, 0);
    write_line_at(3, title_column, title);

    // The wire: end insulators, the two legs, and the centre insulator with
    // the feed point.
    write_line_at(10, 38, "O-O-O");
    write_line_at(10, 5, "O");
    write_line_at(10, 75, "O");
    write_glyph_run(10, 6, 37, Glyph::line_horizontal);
    write_glyph_run(10, 43, 74, Glyph::line_horizontal);

    // Arrows down onto the three insulators, with their labels.
    write_glyph_at(9, 5, Glyph::down_arrow);
    write_line_at(8, 4, "ins");
    write_glyph_at(9, 40, Glyph::down_arrow);
    write_line_at(8, 36, "insulator");
    write_glyph_at(9, 75, Glyph::down_arrow);
    write_line_at(8, 74, "ins");

    // Leg B measured from the feed point to the right-hand end insulator.
    write_glyph_at(11, 75, Glyph::line_vertical);
    write_glyph_at(11, 42, Glyph::line_vertical);
    write_glyph_run(11, 43, 74, Glyph::line_horizontal);
    write_line_at(11, 58, " B ");
    write_line_at(12, 58, "LEG");

    // Leg A from the left-hand end insulator to the feed point.
    write_glyph_at(11, 5, Glyph::line_vertical);
    write_glyph_at(11, 38, Glyph::line_vertical);
    write_glyph_run(11, 6, 37, Glyph::line_horizontal);
    write_line_at(11, 21, " A ");
    write_line_at(12, 21, "LEG");
}

void show_length_panel(float total_feet, float leg_feet, float frequency_mhz) {
    float leg_whole_feet = 0;
    float leg_inches = 0;
    float total_whole_feet = 0;
    float total_inches = 0;
    {
        const FeetInches split = split_feet_inches(leg_feet);
        leg_whole_feet = split.feet;
        leg_inches = split.inches;
    }
    {
        const FeetInches split = split_feet_inches(total_feet);
        total_whole_feet = split.feet;
        total_inches = split.inches;
    }

    // The panel sets light grey on black itself, before its frame and again
    // before each inches figure and the divider, whatever a caller left.
    set_colours(7, 0);
    draw_box(5, 75, 14, 21);
    write_text_at(15, 22, "- DESIGN FREQUENCY ->   ");
    write_formatted("####.### mhz.", frequency_mhz, true);

    write_text_at(17, 10, "A-LEG ->  ");
    write_formatted("### ft.", leg_whole_feet, true);
    set_colours(7, 0);
    move_cursor(17, 28);
    write_formatted("##.# in.", leg_inches, true);

    write_text_at(19, 10, "B-LEG ->  ");
    write_formatted("### ft.", leg_whole_feet, true);
    set_colours(7, 0);
    move_cursor(19, 28);
    write_formatted("##.# in.", leg_inches, true);

    // Divider between the legs and the total.
    set_colours(7, 0);
    write_glyph_at(17, 40, Glyph::line_vertical);
    write_glyph_at(18, 40, Glyph::line_vertical);
    write_glyph_at(19, 40, Glyph::line_vertical);

    write_line_at(17, 52, "- TOTAL LENGTH -");
    move_cursor(19, 50);
    write_formatted("### ft.", total_whole_feet, true);
    set_colours(7, 0);
    move_cursor(19, 62);
    write_formatted("##.# in.", total_inches, true);
}
