// RF output of an amplifier: from the DC voltage under load, the current and
// the class of operation, the DC input, the expected RMS output and, for the
// linear classes, the expected peak envelope power.
#include "tools/power/rf_output.h"

#include <string>

#include "console/arithmetic.h"
#include "console/console.h"
#include "console/number_writing.h"
#include "tools/power/amplifier_class.h"
#include "widgets/box.h"
#include "widgets/field_editor.h"
#include "widgets/placement.h"
#include "widgets/yes_no.h"

namespace {

void show_explanation() {
    clear_screen();
    draw_box(2, 78, 2, 22);
    write_line_at(4, 20, "THIS WILL FIGURE THE RF-OUTPUT OF YOU AMP");
    write_line_at(6, 10, "BELOW YOU WILL FIND A DEFINTION OF THE THREE MAIN CLASSES OF");
    write_line_at(7, 10, "RF AMPLIFIERS. IF YOU KNOW THEM, GO STRAIGHT TO THE QUESTIONS.");
    write_line_at(9, 10, "CLASS AB - CONDUCTION ANGLE OF 180 TO 360 DEGREES.");
    write_line_at(10, 10, "SUBSCRIPT 1 (AB1) MEANS THAT NO GRID CURRENT FLOWS,");
    write_line_at(11, 10, "SUBSCRIPT 2 (AB2) MEANS THAT GRID CURRENT FLOWS.");
    write_line_at(12, 10, "ABOUT 40% EFFICIENT (SSB).");
    write_line_at(14, 10, "CLASS B - CONDUCTION ANGLE OF 180 DEGREES.");
    write_line_at(15, 10, "ABOUT 66% EFFICIENT.");
    write_line_at(17, 10, "CLASS C - CONDUCTION ANGLE OF LESS THAN 180 DEGREES.");
    write_line_at(18, 10, "ABOUT 75% EFFICIENT (CW, RTTY, SSTV, FM).");
}

// Reads the class letter until it names a class: an empty answer, or the
// blank the field always takes, names none and the field is read again
// without writing its prompt again.
const AmplifierClassRow& read_amplifier_class() {
    for (;;) {
        const std::string typed = edit_field({8, 57, 1, 65, 67, " TURN CAPS ON "});
        if (const AmplifierClassRow* amplifier = find_amplifier_class(typed)) return *amplifier;
    }
}

}  // namespace

void rf_output_tool(ProgramVariables& variables) {
    float& volts = variables.volts;
    float& amperes = variables.amperes;

    show_explanation();
    if (!ask_yes_no("USE PROGRAM Y OR N", 20, 31)) return;

    for (;;) {
        clear_screen();
        draw_box(2, 78, 2, 22);
        // Voltage and current are taken as typed: an empty field gives 0.
        write_line_at(4, 17, "DC VOLTAGE UNDER LOAD             ---> ");
        volts = store(parse_number(edit_field({4, 57, 5})));
        write_line_at(6, 17, "AMPERAGE IN AMPERES               --->  ");
        amperes = store(parse_number(edit_field({6, 57, 3})));
        write_line_at(8, 17, "CLASS ( (AB1 or AB2)ENTER A, B, C ) ->  ");
        const AmplifierClassRow& amplifier = read_amplifier_class();

        const float rms_exact = store(static_cast<Real>(volts) * amperes * amplifier.efficiency);
        const float rms_shown = floor_int(rms_exact);
        const float dc_input = store(static_cast<Real>(volts) * amperes);
        float pep = store(floor_int(static_cast<Real>(rms_exact) * 1.414f));
        if (!amplifier.has_pep) pep = 0;

        draw_box(10, 70, 10, 20);
        write_text_at(12, 20, "THESE FIGURES ARE FOR CLASS ");
        write_text(amplifier.class_text);
        write_line(" OPERATION");
        write_text_at(14, 15, "YOUR DC-INPUT WILL BE        -------> ");
        write_number(dc_input);
        write_line(" WATTS");
        write_text_at(16, 15, "YOUR EXPECTED 'RMS' RF-OUTPUT ------> ");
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

        if (!ask_yes_no(" USE IT AGAIN  Y or N ", 22, 30)) return;
    }
}
