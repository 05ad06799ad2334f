// RF output of an amplifier: from the DC voltage under load, the current and
// the class of operation, the DC input, the expected RMS output and, for the
// linear classes, the expected peak envelope power.
#include "tools/power/rf_output.h"

#include <string>

#include "console/arithmetic.h"
#include "console/console.h"
#include "console/number_text.h"
#include "tools/power/amplifier_class.h"
#include "widgets/box.h"
#include "widgets/field_entry.h"
#include "widgets/yes_no.h"

namespace {

void show_explanation() {
    clear_screen();
    draw_box(2, 78, 2, 22);
    move_cursor(4, 20);
    write_line("THIS WILL FIGURE THE RF-OUTPUT OF YOU AMP");
    move_cursor(6, 10);
    write_line("BELOW YOU WILL FIND A DEFINTION OF THE THREE MAIN CLASSES OF");
    move_cursor(7, 10);
    write_line("RF AMPLIFIERS. IF YOU KNOW THEM, GO STRAIGHT TO THE QUESTIONS.");
    move_cursor(9, 10);
    write_line("CLASS AB - CONDUCTION ANGLE OF 180 TO 360 DEGREES.");
    move_cursor(10, 10);
    write_line("SUBSCRIPT 1 (AB1) MEANS THAT NO GRID CURRENT FLOWS,");
    move_cursor(11, 10);
    write_line("SUBSCRIPT 2 (AB2) MEANS THAT GRID CURRENT FLOWS.");
    move_cursor(12, 10);
    write_line("ABOUT 40% EFFICIENT (SSB).");
    move_cursor(14, 10);
    write_line("CLASS B - CONDUCTION ANGLE OF 180 DEGREES.");
    move_cursor(15, 10);
    write_line("ABOUT 66% EFFICIENT.");
    move_cursor(17, 10);
    write_line("CLASS C - CONDUCTION ANGLE OF LESS THAN 180 DEGREES.");
    move_cursor(18, 10);
    write_line("ABOUT 75% EFFICIENT (CW, RTTY, SSTV, FM).");
}

// Reads the class letter until it names a class: an empty answer, or the
// blank the field always takes, names none and the field is read again
// without writing its prompt again.
const AmplifierClassRow& read_amplifier_class() {
    for (;;) {
        const std::string typed = edit_field(8, 57, 22, 34, 1, 65, 67, " TURN CAPS ON ");
        if (const AmplifierClassRow* amplifier = find_amplifier_class(typed)) return *amplifier;
    }
}

}  // namespace

void rf_output_tool(float& volts, float& amperes) {
    show_explanation();
    if (ask_yes_no("USE PROGRAM Y OR N", 20, 31) == "N") return;

    for (;;) {
        clear_screen();
        draw_box(2, 78, 2, 22);
        // Voltage and current are taken as typed: an empty field gives 0.
        move_cursor(4, 17);
        write_line("DC VOLTAGE UNDER LOAD             ---> ");
        volts = store(parse_number(edit_field(4, 57, 22, 34, 5, 46, 57, "OUT OF RANGE")));
        move_cursor(6, 17);
        write_line("AMPERAGE IN AMPERES               --->  ");
        amperes = store(parse_number(edit_field(6, 57, 22, 34, 3, 46, 57, "OUT OF RANGE")));
        move_cursor(8, 17);
        write_line("CLASS ( (AB1 or AB2)ENTER A, B, C ) ->  ");
        const AmplifierClassRow& amplifier = read_amplifier_class();

        const float rms_exact = store(static_cast<Real>(volts) * amperes * amplifier.efficiency);
        const float rms_shown = floor_int(rms_exact);
        const float dc_input = store(static_cast<Real>(volts) * amperes);
        float pep = store(floor_int(static_cast<Real>(rms_exact) * 1.414f));
        if (!amplifier.has_pep) pep = 0;

        draw_box(10, 70, 10, 20);
        move_cursor(12, 20);
        write_text("THESE FIGURES ARE FOR CLASS ");
        write_text(amplifier.class_text);
        write_line(" OPERATION");
        move_cursor(14, 15);
        write_text("YOUR DC-INPUT WILL BE        -------> ");
        write_number(dc_input);
        write_line(" WATTS");
        move_cursor(16, 15);
        write_text("YOUR EXPECTED 'RMS' RF-OUTPUT ------> ");
        write_number(rms_shown);
        write_line(" WATTS");
        // The figure goes first; the label after it ends just before the
        // figure, and class C's longer line covers the figure altogether.
        move_cursor(18, 53);
        write_number(pep);
        write_line(" WATTS");
        move_cursor(18, 15);
        if (amplifier.has_pep) {
            write_line("YOUR EXPECTED 'PEP' RF-OUTPUT ------> ");
        } else {
            write_line("MODE IS NONLINEAR THERE WILL BE NO 'PEP' RF-OUTPUT     ");
        }

        if (ask_yes_no(" USE IT AGAIN  Y or N ", 22, 30) == "N") return;
    }
}
