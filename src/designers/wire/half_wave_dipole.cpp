// Half-wave dipole designer: a help page with its own frequency field (1 to
// 2000 MHz), then the dipole sketch with the leg and total lengths, and the
// again-question.
#include "designers/wire/half_wave_dipole.h"

#include "console/arithmetic.h"
#include "console/console.h"
#include "designers/wire/dipole_sketch.h"
#include "widgets/box.h"
#include "widgets/marked_field.h"
#include "widgets/placement.h"
#include "widgets/yes_no.h"

namespace {

void show_dipole_page() {
    clear_screen();
    draw_box(2, 78, 2, 22);
    write_line_at(3, 28, "- HALF WAVE DIPOLE ANTENNA -");
    write_line_at(5, 5, "This antenna can be utilized in many forms, it need not be constructed ");
    write_line_at(6, 5, "of wire alone: tubing serves as well, and the dipole can be the driven");
    write_line_at(7, 5, "element of many other antenna types. It performs about the same whether");
    write_line_at(8, 5, "it is mounted horizontal, vertical or diagonal.");
    write_line_at(9, 5, "The classic impedance of the half wave dipole is about 70 ohms. Having");
    write_line_at(10, 5, "zero gain, it serves as the reference antenna that others are rated by.");
    write_line_at(12, 5, "Any frequency from 1 MHz to 2000 MHz may be entered below, and a");
    write_line_at(13, 5, "dipole will be designed for it: the length of each leg and the total");
    write_line_at(14, 5, "length, in feet and inches.");
}

// Reads the frequency until it lies in 1 to 2000 MHz. The markers are drawn
// once: a value out of range is read again from the field's start with no
// message, and what was typed before stays visible until typed over.
float read_dipole_frequency() {
    draw_box(8, 72, 16, 20);
    write_line_at(18, 20, "ENTER FREQUENCY IN MHZ. ->  ");
    const MarkedField frequency_field{18, 50, 58, 8, "< NUMBERS ONLY >", {23, 33}};
    draw_field_markers(frequency_field);
    for (;;) {
        const float frequency = read_field_value(frequency_field);
        if (frequency >= 1 && frequency <= 2000) return frequency;
    }
}

}  // namespace

// The dipole reads its frequency through its own field, whose range reaches
// beyond the shared frequency prompt's, and keeps it to itself: the caller's
// design_frequency is neither read nor written.
void design_half_wave_dipole(ProgramVariables& /*variables*/) {
    for (;;) {
        show_dipole_page();
        const float frequency = read_dipole_frequency();

        draw_dipole_diagram(28, "-=- HALF WAVE DIPOLE -=-");
        const float total_feet = store(checked_divide(468.0f, frequency));
        const float leg_feet = store(checked_divide(total_feet, 2.0f));
        show_length_panel(total_feet, leg_feet, frequency);

        if (!ask_yes_no(" USE IT AGAIN  Y  OR  N ", 22, 29)) return;
    }
}
