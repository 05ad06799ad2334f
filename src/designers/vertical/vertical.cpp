// Quarter- and five-eighths-wave vertical designer: a help page, the type
// and frequency fields (1 to 30 MHz), the sketch of the installation with the
// radiator height and radial length in whole feet and inches, and for a
// five-eighths wave the offer of the feed-point coil screen.
#include "designers/vertical/vertical.h"

#include <string>
#include <string_view>

#include "console/arithmetic.h"
#include "console/console.h"
#include "console/number_writing.h"
#include "designers/vertical/feed_point_coil.h"
#include "widgets/box.h"
#include "widgets/units.h"
#include "widgets/field_editor.h"
#include "widgets/marked_field.h"
#include "widgets/placement.h"
#include "widgets/yes_no.h"

namespace {


void show_vertical_page() {
    clear_screen();
    draw_box(2, 78, 2, 22);
    write_line_at(3, 32, "VERTICAL ANTENNA");
    write_line_at(5, 8, "This program will let you design vertical antennas for 160 meters,");
    write_line_at(6, 8, "80, 40, 30, 20, 17, 15, 12 and 10 meters. They are insulated from");
    write_line_at(7, 8, "ground and need a system of ground radials. Quarter wave verticals");
    write_line_at(8, 8, "are easy to build and are fed directly with 50 to 75 ohm coax.");
    write_line_at(9, 8, "Five eighths wave verticals need an inductor at the feed point to");
    write_line_at(10, 8, "match the coax, but they are more efficient than the quarter wave.");
    write_line_at(11, 8, "As the program will show, they are not practical much below 40");
    write_line_at(12, 8, "meters, where they grow very tall.");
    write_line_at(13, 8, "Most man-made noise is vertical, so verticals are noisy antennas.");
    write_line_at(15, 8, "With a good ground radial system a vertical gives you a lot of");
    write_line_at(16, 8, "antenna in a cramped area, and the five eighths wave vertical gives");
    write_line_at(17, 8, "you about 3 dB gain over a dipole.");
}

const MarkedField frequency_field{14, 66, 72, 6, " 160 METERS TO 10 METERS ONLY ", {22, 25}};

void draw_input_screen() {
    clear_screen();
    draw_box(2, 78, 2, 22);
    write_line_at(10, 10, "ENTER 1 FOR 1/4 WAVE OR 2 FOR 5/8 WAVE ----> 1  or  2 ");
    write_line_at(10, 66, glyph(Glyph::left_triangle));
    write_line_at(14, 22, "ENTER DESIGN FREQUENCY IN MEGHERTZ ----> ");
    draw_field_markers(frequency_field);
}

// Reads the type field until it holds "1" (quarter wave, K = 0.25) or "2"
// (five-eighths wave, K = 0.625). An empty or blank answer selects no type
// and is asked again, so no design is ever made before a type is chosen.
void read_wave_factor(float& wave_factor) {
    for (;;) {
        const std::string answer = edit_field({10, 66, 1, 49, 50, " 1  or  2 ", {22, 35}});
        if (answer == "1") {
            wave_factor = 0.25f;
            return;
        }
        if (answer == "2") {
            wave_factor = 0.625f;
            return;
        }
    }
}

// The radiator on its base insulator, the ground system with the radials'
// crossing point, and the height mark beside the radiator.
void draw_vertical_sketch() {
    write_glyph_column(20, 4, 18, Glyph::left_half_block);
    write_line_at(19, 20, glyph(Glyph::light_shade));
    write_text_at(18, 21, glyph(Glyph::left_arrow));
    write_line("feed pt.");
    write_text_at(19, 9, "insulator ");
    write_line(glyph(Glyph::right_arrow));

    write_glyph_run(16, 29, 43, Glyph::line_horizontal);
    write_glyph_column(36, 14, 18, Glyph::line_vertical);
    write_line_at(16, 36, "X");
    write_text_at(17, 37, glyph(Glyph::up_arrow));
    write_line("coax shield and 6ft ground");
    write_line_at(18, 38, "rod attach radials here.");
    write_line_at(19, 38, "set within 1ft of antenna");
    write_line_at(20, 38, "minimum of 4 radials");

    write_line_at(4, 18, glyph(Glyph::up_arrow));
    write_line_at(5, 18, glyph(Glyph::line_vertical));
    write_line_at(6, 18, "v");
    write_line_at(7, 18, "e");
    write_line_at(8, 18, "r");
    write_line_at(9, 18, "t");
    write_line_at(10, 18, "i");
    write_line_at(11, 18, "c");
    write_line_at(12, 18, "a");
    write_line_at(13, 18, "l");
    write_line_at(15, 18, "a");
    write_line_at(16, 18, "n");
    write_line_at(17, 18, "t");
    write_line_at(18, 18, glyph(Glyph::down_arrow));
}

// Whole feet and whole inches of a length; nothing is carried into the feet.
void split_whole_feet_inches(float length_feet, float& feet, float& inches) {
    {
        const FeetInches split = split_feet_inches(length_feet);
        feet = split.feet;
        inches = split.inches;
    }
    inches = floor_int(inches);
}

}  // namespace

// The vertical keeps its frequency to itself: the caller's design_frequency
// is neither read nor written.
void design_vertical(ProgramVariables& /*variables*/) {
    // The type chosen last stays in force from one design to the next.
    float wave_factor = 0;
    float radial_divisor = 0;
    std::string type_word;

    show_vertical_page();
    if (!ask_yes_no("WANT TO TRY ONE  Y  or  N", 20, 27)) return;

    for (;;) {
        draw_input_screen();
        // A frequency out of range sends the user back to the type field;
        // the screen is not redrawn, so the earlier answers stay visible.
        float frequency = 0;
        for (;;) {
            read_wave_factor(wave_factor);
            frequency = read_field_value(frequency_field);
            if (frequency >= 1 && frequency <= 30) break;
        }

        clear_screen();
        draw_box(2, 78, 1, 23);
        if (wave_factor == 0.25f) {
            radial_divisor = 2;
            type_word = "QUARTER";
        }
        if (wave_factor == 0.625f) {
            radial_divisor = 3.25f;
            type_word = "FIVE EIGHT";
        }
        write_text_at(2, 17, "HERE IS THE DESIGN FOR A ");
        write_text(type_word);
        write_line(" WAVE VERTICAL");

        const float height_feet =
            store(checked_divide(static_cast<Real>(wave_factor) * 936.0f, frequency));
        const float radial_feet = store(checked_divide(height_feet, radial_divisor));
        float height_whole_feet = 0;
        float height_inches = 0;
        split_whole_feet_inches(height_feet, height_whole_feet, height_inches);
        float radial_whole_feet = 0;
        float radial_inches = 0;
        split_whole_feet_inches(radial_feet, radial_whole_feet, radial_inches);

        draw_vertical_sketch();

        draw_box(28, 74, 4, 12);
        write_text_at(6, 30, "VERTICAL ANTENNA HEIGHT --> ");
        write_number(height_whole_feet);
        write_text(" ft ");
        write_number(height_inches);
        write_line(" in");
        write_text_at(8, 30, "LENGTH OF RADIAL ---------> ");
        write_number(radial_whole_feet);
        write_text(" ft ");
        write_number(radial_inches);
        write_line(" in");
        write_text_at(10, 30, "DESIGN FREQUENCY ---------> ");
        write_number(frequency);
        write_line(" mhz");

        if (wave_factor == 0.625f &&
            ask_yes_no("--THE FEED POINT NEEDS A COIL DO YOU WANT THE DESIGN  Y or N--", 22, 8)) {
            float go_on = 0;
            design_feed_point_coil(frequency, go_on);
            if (go_on == 1) continue;
            return;
        }

        if (!ask_yes_no("        DO YOU WANT TO USE THE PROGRAM AGAIN  Y  or  N        ", 22, 9)) {
            return;
        }
    }
}
