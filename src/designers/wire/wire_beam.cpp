// HF wire beam designer: the help page, the frequency, and the result screen
// with the sketch of the beam between its spreaders and the leg, spacing and
// director lengths in whole feet and whole inches.
#include "designers/wire/wire_beam.h"

#include "console/arithmetic.h"
#include "console/console.h"
#include "console/number_text.h"
#include "widgets/box.h"
#include "widgets/field_entry.h"
#include "widgets/placement.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

namespace {


// Whole feet and whole inches of a length: the inches are cut, never
// rounded, and nothing is carried into the feet.
void split_feet_whole_inches(float length_feet, float& feet, float& whole_inches) {
    float inches = 0;
    split_feet_inches(length_feet, feet, inches);
    whole_inches = floor_int(inches);
}

}  // namespace

void design_wire_beam(float& design_frequency) {
    do {
        show_text_page("-=- HF WIRE BEAM -=-",
                       {"Beams do not have to be made from tubing.. This program designs on from",
                        "wire: about 6 dB of gain and about 10 dB front to back, at a low cost.",
                        "The spreaders (PVC, wood or bamboo) are mounted between two poles",
                        "(towers, trees) as high as possible.  Use polypropylene for the bridle;",
                        "hemp conducts when it is wet.  The direction of radiation can be turned",
                        "180 degrees by flipping the beam over with a rope or some other means.",
                        "To help loading, cut the coax feed line in multiples of electrical half",
                        "wavelengths.  The radiation resistance is quite low and the SWR on the",
                        "line is about 2 to 1 at resonance, so a transistor final needs a tuner.",
                        "                     -=- Freq limits 3 to 30 mhz. -=-"});

        // enter_frequency takes 1 to 1200 MHz and leaves each typed value in
        // design_frequency; the beam is designed for 3 to 30 MHz only.
        do {
            enter_frequency(design_frequency, 5, 46, 57);
        } while (design_frequency < 3 || design_frequency > 30);

        show_wire_beam(design_frequency, "     -=- HF WIRE BEAM -=-");
    } while (ask_yes_no(" USE IT AGAIN  Y or N ", 22, 29) == "Y");
}

void show_wire_beam(float frequency_mhz, std::string_view title) {
    clear_screen();
    const float driven_feet = store(checked_divide(468.0f, frequency_mhz));
    const float leg_feet = store(checked_divide(driven_feet, 2.0f));
    const float spacing_feet = store(checked_divide(117.0f, frequency_mhz));
    // The director is 5 % shorter than the whole driven element; the 5 % is
    // worked out and stored on its own before it is taken off.
    const float director_cut_feet = store(checked(static_cast<Real>(driven_feet) * 0.05f));
    const float director_feet = store(checked(static_cast<Real>(driven_feet) - director_cut_feet));

    set_colours(7, 0);
    draw_box(2, 78, 2, 22);
    set_colours(7, 0);
    move_cursor(3, 26);
    write_line(title);

    // Driven element with its centre insulator, feed point and end insulators.
    move_cursor(10, 38);
    write_line("O-O-O");
    move_cursor(10, 6);
    write_line("O");
    move_cursor(10, 74);
    write_line("O");
    move_cursor(10, 7);
    write_line(repeat_glyph(30, 196));  // columns 7 to 36; 37 stays blank
    move_cursor(10, 43);
    write_line(repeat_glyph(31, 196));  // columns 43 to 73

    write_glyph_at(12, 6, 24);
    move_cursor(13, 5);
    write_line("ins");
    write_glyph_at(12, 40, 24);
    move_cursor(13, 36);
    write_line("feed point");
    write_glyph_at(12, 74, 24);
    move_cursor(13, 73);
    write_line("ins");

    // Measure of leg B.
    write_glyph_at(11, 74, 179);
    write_glyph_at(11, 42, 179);
    move_cursor(11, 43);
    write_line(repeat_glyph(31, 196));  // columns 43 to 73
    move_cursor(11, 58);
    write_line(" B ");
    move_cursor(12, 58);
    write_line("LEG");

    // Measure of leg A.
    write_glyph_at(11, 6, 179);
    write_glyph_at(11, 38, 179);
    move_cursor(11, 7);
    write_line(repeat_glyph(31, 196));  // columns 7 to 37
    move_cursor(11, 21);
    write_line(" A ");
    move_cursor(12, 21);
    write_line("LEG");

    // Director.
    move_cursor(4, 9);
    write_line("O");
    move_cursor(4, 10);
    write_line(repeat_glyph(60, 196));  // columns 10 to 69
    move_cursor(4, 70);
    write_line("O");
    write_glyph_at(5, 40, 24);
    move_cursor(6, 36);
    write_line("director");

    // Left spreader and the ropes to it.
    write_glyph_column(4, 4, 10, 222);
    move_cursor(4, 5);
    write_line(repeat_glyph(4, 196));  // columns 5 to 8
    write_glyph_at(10, 5, 196);

    write_glyph_at(5, 9, 24);
    move_cursor(6, 8);
    write_line("ins.");
    write_glyph_at(8, 6, 27);
    move_cursor(8, 7);
    write_line("spreader");

    write_glyph_at(5, 70, 24);
    move_cursor(6, 69);
    write_line("ins.");

    // Right spreader and the ropes to it.
    write_glyph_column(76, 4, 10, 222);
    write_glyph_at(10, 75, 196);
    move_cursor(4, 71);
    write_line(repeat_glyph(5, 196));  // columns 71 to 75

    float leg_whole_feet = 0;
    float leg_whole_inches = 0;
    split_feet_whole_inches(leg_feet, leg_whole_feet, leg_whole_inches);
    float spacing_whole_feet = 0;
    float spacing_whole_inches = 0;
    split_feet_whole_inches(spacing_feet, spacing_whole_feet, spacing_whole_inches);
    float director_whole_feet = 0;
    float director_whole_inches = 0;
    split_feet_whole_inches(director_feet, director_whole_feet, director_whole_inches);

    draw_box(5, 75, 14, 21);
    move_cursor(15, 26);
    write_text("DESIGN FREQUENCY IS ");
    write_number(frequency_mhz);
    write_line(" MHZ.");

    move_cursor(17, 10);
    write_text("THE LENGTH OF LEG-A IS ------------------> ");
    write_number(leg_whole_feet);
    write_text(" ft. ");
    write_number(leg_whole_inches);
    write_line(" in.");

    move_cursor(18, 10);
    write_text("THE LENGTH OF LEG-B IS ------------------> ");
    write_number(leg_whole_feet);
    write_text(" ft. ");
    write_number(leg_whole_inches);
    write_line(" in.");

    move_cursor(19, 10);
    write_text("THE SPACEING BETWEEN ELEMENTS IS --------> ");
    write_number(spacing_whole_feet);
    write_text(" ft. ");
    write_number(spacing_whole_inches);
    write_line(" in.");

    move_cursor(20, 10);
    write_text("THE LENGTH OF THE DIRECTOR IS -----------> ");
    write_number(director_whole_feet);
    write_text(" ft.");
    write_number(director_whole_inches);
    write_line(" in.");
}
