// Reduced-size dipole with loading coils: an introduction page, then for each
// design the frequency, the size fraction, the coil diameter and the winding
// pitch, and the plans screen with the coil and the wire legs.
#include "designers/reduced_dipole/reduced_dipole.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/arithmetic.h"
#include "console/console.h"
#include "console/fault.h"
#include "console/number_writing.h"
#include "designers/reduced_dipole/loading_coil_table.h"
#include "widgets/box.h"
#include "widgets/units.h"
#include "widgets/field_editor.h"
#include "widgets/placement.h"
#include "widgets/yes_no.h"

namespace {

struct SizeChoice {
    std::string_view line;  // the choice's line in the size list
    float fraction;         // of the full length
    float reactance_ohms;   // the loading coils make up for
};

constexpr std::array<SizeChoice, 7> kSizeChoices = {{
    {"1.)  90% --->  ", 0.9f, 125},
    {"2.)  80% --->  ", 0.8f, 250},
    {"3.)  70% --->  ", 0.7f, 400},
    {"4.)  60% --->  ", 0.6f, 590},
    {"5.)  50% --->  ", 0.5f, 800},
    {"6.)  40% --->  ", 0.4f, 1050},
    {"7.)  30% --->  ", 0.3f, 1500},
}};

constexpr std::array<float, 4> kCoilDiameters = {1.5f, 2, 2.5f, 3};
constexpr std::array<float, 4> kTurnsPerInch = {4, 6, 8, 10};

void show_introduction() {
    clear_screen();
    draw_box(2, 78, 2, 23);
    write_text_at(3, 18, "THIS PROGRAM WILL REDUCE THE SIZE OF A DIPOLE");
    write_line_at(5, 10, "If your cramped for space or just want to try out a band then");
    write_line_at(6, 10, "this program is for you. Shortening a dipole by no more than 30%");
    write_line_at(7, 10, "makes little difference in signal, but beyond that the loss");
    write_line_at(8, 10, "becomes very noticeable. The coils are wound with 12 gauge");
    write_line_at(9, 10, "insulated wire. PVC water pipe makes a good coil form, and other");
    write_line_at(10, 10, "materials will serve as well.");
    write_line_at(11, 10, "The method of design used here was adapted from an earlier");
    write_line_at(12, 10, "program written for the same purpose.");
    write_line_at(13, 10, "The plans can also be used to build a rotatable dipole. Make the");
    write_line_at(14, 10, "legs of tubing instead of wire, and wind the coils on PVC pipe");
    write_line_at(15, 10, "that fits over or into the tubing. Fix the coil forms to the");
    write_line_at(16, 10, "tubing with sheet metal screws.");
    write_line_at(17, 10, "Mount the elements on an insulated support, with a nylon support");
    write_line_at(18, 10, "holding up the element ends.");
    write_line_at(19, 10, "Feed one element from the coax shield and the other from the");
    write_line_at(20, 10, "center conductor.");
    write_line_at(21, 10, "No center coil is needed.");
}

// Reads the frequency until it is 0.5 to 30 MHz; each refusal writes the
// prompt again, whose last blank covers the field's first column.
float read_frequency() {
    for (;;) {
        write_text_at(4, 10, "            Enter the Dipole Frequency (MHz)  ");
        const std::string typed = edit_field({4, 55, 4});
        const float frequency = store(parse_number(typed));
        if (typed == "0" || typed.empty()) continue;
        if (frequency < 0.5f || frequency > 30) continue;
        return frequency;
    }
}

// A one-key selection from "1" to the highest digit. An empty answer or a
// blank selects nothing, so the same field is read again; the digit's
// position in the list (0 for "1") is returned.
int read_selection(int row, int column, int high_code) {
    for (;;) {
        const std::string typed = edit_field({row, column, 1, 49, high_code});
        if (typed.empty() || typed == " ") continue;
        return typed[0] - '1';
    }
}

// A length in feet as whole feet and whole inches of its two-decimal value,
// followed by the unit text and a line break.
void write_feet_and_inches(float length_feet, std::string_view unit_text) {
    float feet = 0;
    float inches = 0;
    {
        const FeetInches split = split_feet_inches(round_hundredths(length_feet));
        feet = split.feet;
        inches = split.inches;
    }
    write_number(feet);
    write_text(" ft ");
    write_number(floor_int(inches));
    write_line(unit_text);
}

}  // namespace

// The designer keeps its own frequency: the program-wide one is neither read
// nor written.
void design_reduced_dipole(ProgramVariables& /*variables*/) {
    show_introduction();
    if (!ask_yes_no(" WANT TO USE THE PROGRAM  Y  OR  N ", 23, 24)) return;

    for (;;) {
        clear_screen();
        draw_box(2, 78, 2, 22);
        const float frequency = read_frequency();

        const float full_feet = store(checked_divide(468.0f, frequency));
        std::array<float, 7> reduced_feet{};
        for (std::size_t i = 0; i < kSizeChoices.size(); ++i) {
            reduced_feet[i] = store(static_cast<Real>(full_feet) * kSizeChoices[i].fraction);
        }

        write_text_at(5, 6, "                   Full size dipole --> ");
        write_number(round_hundredths(full_feet));
        write_text(" ft.");
        draw_box(3, 37, 8, 19);
        write_line_at(9, 6, " Select % of full size.");
        for (std::size_t i = 0; i < kSizeChoices.size(); ++i) {
            write_text_at(10 + static_cast<int>(i), 6, kSizeChoices[i].line);
            write_number(round_hundredths(reduced_feet[i]));
            write_line("  ft.");
        }
        write_text_at(17, 5, "Enter your selection 1 to 7 ->");
        const int size_index = read_selection(17, 35, 55);
        const SizeChoice& size = kSizeChoices[size_index];
        const float reduced_length = reduced_feet[size_index];

        // Load inductance in microhenrys from the reactance at the frequency.
        const float omega = store(static_cast<Real>(frequency) * 6.28f);
        const float load_inductance = store(checked_divide(size.reactance_ohms, omega));

        draw_box(39, 76, 6, 13);
        write_line_at(7, 42, " Select coil diameter in inches");
        write_line_at(8, 42, " 1.)   1 1/2 inch coil dia.");
        write_line_at(9, 42, " 2.)   2     inch coil dia.");
        write_line_at(10, 42, " 3.)   2 1/2 inch coil dia.");
        write_line_at(11, 42, " 4.)   3     inch coil dia.");
        write_text_at(12, 42, "Enter your selection 1 to 4 ->");
        const float coil_diameter = kCoilDiameters[read_selection(12, 74, 52)];

        draw_box(39, 76, 14, 21);
        write_line_at(15, 41, "Select turns per inch");
        write_line("");
        write_line_at(16, 41, " 1.)   4  tps");
        write_line_at(17, 41, " 2.)   6  tps");
        write_line_at(18, 41, " 3.)   8  tps");
        write_line_at(19, 41, " 4.)   10 tps");
        write_text_at(20, 41, " Enter your selection 1 to 4 ->");
        const float turns_per_inch = kTurnsPerInch[read_selection(20, 74, 52)];

        clear_screen();
        // The offered diameters and pitches are exactly the table's, so a
        // miss cannot happen; should it ever, the program stops with the
        // fault report rather than plan from a made-up inductance.
        const std::optional<float> reference = find_reference_inductance(coil_diameter, turns_per_inch);
        if (!reference) raise_fault(Fault::illegal_function_call);
        const float reference_inductance = *reference;

        const float inductance_per_inch = store(checked_divide(reference_inductance, 5));
        const float inductance_per_turn = store(checked_divide(inductance_per_inch, turns_per_inch));
        const float turns = store(checked_divide(load_inductance, inductance_per_turn));

        const float half_length = store(checked_divide(reduced_length, 2));
        const float leg_a = store(static_cast<Real>(half_length) * 0.6f);  // coil to wire end
        const float leg_b = store(static_cast<Real>(half_length) * 0.4f);  // feed point to coil

        // The coil and its form are planned from the two-decimal number of
        // turns; all three are shown to two decimals at most.
        const float turns_used = round_hundredths(turns);
        const float coil_length = store(checked_divide(turns_used, turns_per_inch));
        const float coil_form_length = store(static_cast<Real>(coil_length) + 4);

        draw_box(2, 78, 2, 22);
        write_text_at(3, 20, " Reduced Size Dipole Plans for ");
        write_number(round_hundredths(frequency));
        write_text(" MHz");

        write_text_at(5, 7, "       leg -A-     coil  leg -B-    leg -B-  coil     leg -A-");
        write_text_at(6, 7, "oo");
        write_text_at(6, 72, "oo");
        write_text_at(6, 9, repeat_glyph(17, Glyph::line_horizontal));
        write_text("////");
        write_text(repeat_glyph(10, Glyph::line_horizontal));
        write_text(glyph(Glyph::line_top_right));
        write_text(glyph(Glyph::line_top_left));
        write_text(repeat_glyph(10, Glyph::line_horizontal));
        write_text("////");
        write_text(repeat_glyph(16, Glyph::line_horizontal));
        write_line("");
        write_text_at(7, 40, glyph(Glyph::up_arrow));
        write_text_at(7, 41, glyph(Glyph::up_arrow));
        write_text_at(8, 36, "FEED POINT");

        write_text_at(10, 17, " The Full Length is --------->");
        write_feet_and_inches(full_feet, " in");
        write_text_at(11, 17, " The Reduced Length is ------>");
        write_feet_and_inches(reduced_length, " in");
        write_text_at(12, 17, " The Load Inductance is ----->");
        write_number(floor_int(round_hundredths(load_inductance)));
        write_line(" Microhenrys");
        write_text_at(13, 17, " The Coil Diameter is ------->");
        write_number(coil_diameter);
        write_line(" Inches");
        write_text_at(14, 17, " The Coil Pitch is ---------->");
        write_number(turns_per_inch);
        write_line(" Turns Per Inch");
        write_text_at(15, 17, " The Coil Length is --------->");
        write_number(round_hundredths(coil_length));
        write_line(" Inches");
        write_text_at(16, 17, " The Coil Form Length is ---->");
        write_number(round_hundredths(coil_form_length));
        write_line(" Inches");
        write_text_at(17, 17, " The Number of Turns Used is->");
        write_number(turns_used);
        write_line(" turns");
        write_text_at(18, 17, " Antenna Legs -A- are ------->");
        write_feet_and_inches(leg_a, " inches each");
        write_text_at(19, 17, " Antenna legs -B- are ------->");
        write_feet_and_inches(leg_b, " inches each");

        if (!ask_yes_no(" DESIGN ANOTHER ANTENNA  Y or N ", 22, 24)) return;
    }
}
