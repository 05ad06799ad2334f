// Quad or delta loop designer: the help page, the frequency and the shape,
// then either the delta loop screen or the quad sketch with the length panel.
// Both loops are one full wave of wire, 1005 / F feet.
#include "designers/wire/loop.h"

#include <string>

#include "console/arithmetic.h"
#include "console/console.h"
#include "console/number_writing.h"
#include "designers/wire/dipole_sketch.h"
#include "widgets/box.h"
#include "widgets/frequency_prompt.h"
#include "widgets/units.h"
#include "widgets/field_editor.h"
#include "widgets/placement.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

namespace {

// Reads the shape: 1 for a delta, 2 for a quad. The field takes only "1",
// "2" and the blank, so Enter on an empty field (or on a lone blank) reads
// as 0; no shape is chosen then, and the field is simply asked again rather
// than drawing figures over the help page.
float read_loop_shape() {
    for (;;) {
        const std::string typed = edit_field({17, 53, 1, 49, 50});
        const float shape = store(parse_number(typed));
        if (shape == 1 || shape == 2) return shape;
    }
}

}  // namespace

void design_loop(ProgramVariables& variables) {
    float& design_frequency = variables.design_frequency;

    do {
        show_text_page("-=- QUAD ANTENNA -=-",
                       {" The QUAD is mounted close to the earth's surface and parallel to it.",
                        " Its angle of radiation is very high: the signal comes back down from",
                        " the ionosphere within about 1000 miles with tremendous strength.",
                        " It is fed at one corner with 50 ohm coax, and no balun is needed.",
                        " The QUAD is very forgiving: it may be distorted in shape to fit the",
                        " circumstances, and it will still perform well over the band it was",
                        " designed for.",
                        " QUAD antennas are quiet antennas (less noise).",
                        " All of the above holds for DELTA loops too, and both may be mounted",
                        " in either the horizontal or the vertical plane."});

        // enter_frequency takes 1 to 1200 MHz and leaves each typed value in
        // design_frequency; a loop is designed for 1 to 30 MHz only.
        do {
            enter_frequency(design_frequency, 5, 46, 57);
        } while (design_frequency < 1 || design_frequency > 30);
        const float frequency = design_frequency;

        draw_box(20, 60, 15, 18);
        write_line_at(16, 26, "FOR A DELTA ENTER 1");
        write_line_at(17, 26, "FOR A QUAD  ENTER 2 ");
        const float shape = read_loop_shape();

        if (shape == 1) {
            show_delta_loop(frequency);
        } else {
            draw_quad_diagram();
            const float total_feet = store(checked_divide(1005.0f, frequency));
            const float side_feet = store(checked_divide(total_feet, 4.0f));
            show_length_panel(total_feet, side_feet, frequency);
        }
    } while (ask_yes_no(" USE IT AGAIN  Y or N ", 22, 29));
}

void show_delta_loop(float frequency_mhz) {
    clear_screen();
    draw_box(2, 78, 2, 22);
    write_line_at(2, 30, "-=- HF DELTA LOOP -=-");

    // The triangle stands on its point: the top side is leg 1, then leg 2
    // down the right and leg 3 back up the left, meeting at the feed point.
    write_line_at(4, 3, R"(                                  leg 1)");
    write_line_at(5, 3, R"(                      ___________________________ )");
    write_line_at(6, 3, R"(                      \                         /           )");
    write_line_at(7, 3, R"(                        \                     /             )");
    write_line_at(8, 3, R"(                          \                 /               )");
    write_line_at(9, 3, R"(               leg 3 ->     \             /     <- leg 2    )");
    write_line_at(10, 3, R"(                              \         /                   )");
    write_line_at(11, 3, R"(                                \     /                     )");
    write_line_at(12, 3, R"(                                  \ /                       )");
    write_line_at(13, 3, R"(                                  | | <- feed here          )");

    draw_box(5, 75, 15, 21);
    write_text_at(16, 24, "DESIGN FREQUENCY -->  ");
    write_formatted("##.### mhz.", frequency_mhz, true);

    const float wire_feet = store(checked_divide(1005.0f, frequency_mhz));
    const float leg_feet = store(checked_divide(wire_feet, 3.0f));
    float leg_whole_feet = 0;
    float leg_inches = 0;
    {
        const FeetInches split = split_feet_inches(leg_feet);
        leg_whole_feet = split.feet;
        leg_inches = split.inches;
    }
    float wire_whole_feet = 0;
    float wire_inches = 0;
    {
        const FeetInches split = split_feet_inches(wire_feet);
        wire_whole_feet = split.feet;
        wire_inches = split.inches;
    }

    write_text_at(18, 20, "LENGTH OF LEGS 1,2,3 -> ");
    write_number(leg_whole_feet);
    write_text(" ft. ");
    write_formatted("##.# in.", leg_inches, true);

    write_text_at(20, 16, "THE LENGTH OF THE WIRE NEEDED IS -> ");
    write_number(wire_whole_feet);
    write_text(" ft. ");
    write_formatted("##.# in.", wire_inches, true);
}

void draw_quad_diagram() {
    clear_screen();
    draw_box(2, 78, 2, 22);
    write_line_at(3, 29, "-=- HF QUAD ANTENNA -=-");

    // Top side.
    write_glyph_at(5, 28, Glyph::line_top_left);
    write_glyph_at(5, 52, Glyph::line_top_right);
    write_glyph_run(5, 29, 51, Glyph::line_horizontal);

    // Left side, ending at the feed corner.
    write_glyph_column(28, 6, 10, Glyph::line_vertical);
    write_glyph_at(11, 28, Glyph::line_bottom_right);

    // Bottom side.
    write_glyph_run(12, 28, 51, Glyph::line_horizontal);
    write_glyph_at(12, 52, Glyph::line_bottom_right);

    // Right side.
    write_glyph_column(52, 6, 11, Glyph::line_vertical);

    // Feed point.
    write_glyph_at(11, 26, Glyph::right_arrow);
    write_glyph_at(12, 26, Glyph::right_arrow);
    write_line_at(11, 20, "feed");
    write_line_at(12, 19, "point");

    // Notes.
    write_glyph_at(5, 53, Glyph::left_arrow);
    write_line_at(5, 55, "support all");
    write_line_at(6, 55, "4 corners");
    write_line_at(9, 55, "leg-c & leg-d");
    write_line_at(10, 55, "same as leg-a & b");
}
