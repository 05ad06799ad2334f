// HF wire beam designer: the help page, the frequency, and the result screen
// with the sketch of the beam between its spreaders and the leg, spacing and
// director lengths in whole feet and whole inches.
#include "designers/wire/wire_beam.h"

#include "console/arithmetic.h"
#include "console/console.h"
#include "console/number_writing.h"
#include "widgets/box.h"
#include "widgets/frequency_prompt.h"
#include "widgets/units.h"
#include "widgets/placement.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

namespace {

// Whole feet and whole inches of a length: the inches are cut, never
// rounded, and nothing is carried into the feet.
void split_feet_whole_inches(float length_feet, float& feet, float& whole_inches) {
    float inches = 0;
    {
        const FeetInches split = split_feet_inches(length_feet);
        feet = split.feet;
        inches = split.inches;
    }
    whole_inches = floor_int(inches);
}

}  // namespace

void design_wire_beam(ProgramVariables& variables) {
    float& design_frequency = variables.design_frequency;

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
    } while (ask_yes_no(" USE IT AGAIN  Y or N ", 22, 29));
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
    write_line_at(3, 26, title);

    // Driven element with its centre insulator, feed point and end insulators.
    write_line_at(10, 38, "O-O-O");
    write_line_at(10, 6, "O");
    write_line_at(10, 74, "O");
    write_glyph_run(10, 7, 36, Glyph::line_horizontal);  // column 37 stays blank before the insulator
    write_glyph_run(10, 43, 73, Glyph::line_horizontal);

    write_glyph_at(12, 6, Glyph::up_arrow);
    write_line_at(13, 5, "ins");
    write_glyph_at(12, 40, Glyph::up_arrow);
    write_line_at(13, 36, "feed point");
    write_glyph_at(12, 74, Glyph::up_arrow);
    write_line_at(13, 73, "ins");

    // Measure of leg B.
    write_glyph_at(11, 74, Glyph::line_vertical);
    write_glyph_at(11, 42, Glyph::line_vertical);
    write_glyph_run(11, 43, 73, Glyph::line_horizontal);
    write_line_at(11, 58, " B ");
    write_line_at(12, 58, "LEG");

    // Measure of leg A.
    write_glyph_at(11, 6, Glyph::line_vertical);
    write_glyph_at(11, 38, Glyph::line_vertical);
    write_glyph_run(11, 7, 37, Glyph::line_horizontal);
    write_line_at(11, 21, " A ");
    write_line_at(12, 21, "LEG");

    // Director.
    write_line_at(4, 9, "O");
    write_glyph_run(4, 10, 69, Glyph::line_horizontal);
    write_line_at(4, 70, "O");
    write_glyph_at(5, 40, Glyph::up_arrow);
    write_line_at(6, 36, "director");

    // Left spreader and the ropes to it.
    write_glyph_column(4, 4, 10, Glyph::right_half_block);
    write_glyph_run(4, 5, 8, Glyph::line_horizontal);
    write_glyph_at(10, 5, Glyph::line_horizontal);

    write_glyph_at(5, 9, Glyph::up_arrow);
    write_line_at(6, 8, "ins.");
    write_glyph_at(8, 6, Glyph::left_arrow);
    write_line_at(8, 7, "spreader");

    write_glyph_at(5, 70, Glyph::up_arrow);
    write_line_at(6, 69, "ins.");

    // Right spreader and the ropes to it.
    write_glyph_column(76, 4, 10, Glyph::right_half_block);
    write_glyph_at(10, 75, Glyph::line_horizontal);
    write_glyph_run(4, 71, 75, Glyph::line_horizontal);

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
    write_text_at(15, 26, "DESIGN FREQUENCY IS ");
    write_number(frequency_mhz);
    write_line(" MHZ.");

    write_text_at(17, 10, "THE LENGTH OF LEG-A IS ------------------> ");
    write_number(leg_whole_feet);
    write_text(" ft. ");
    write_number(leg_whole_inches);
    write_line(" in.");

    write_text_at(18, 10, "THE LENGTH OF LEG-B IS ------------------> ");
    write_number(leg_whole_feet);
    write_text(" ft. ");
    write_number(leg_whole_inches);
    write_line(" in.");

    write_text_at(19, 10, "THE SPACEING BETWEEN ELEMENTS IS --------> ");
    write_number(spacing_whole_feet);
    write_text(" ft. ");
    write_number(spacing_whole_inches);
    write_line(" in.");

    write_text_at(20, 10, "THE LENGTH OF THE DIRECTOR IS -----------> ");
    write_number(director_whole_feet);
    write_text(" ft.");
    write_number(director_whole_inches);
    write_line(" in.");
}
