// Quarter-wave coax transformer: the cut length of an electrical quarter
// wave of coax, for a cable from CoaxTable or a typed velocity factor.
#include "tools/feedline/coax_transformer.h"

#include <string_view>

#include "console/arithmetic.h"
#include "console/console.h"
#include "console/number_writing.h"
#include "tools/feedline/coax_table.h"
#include "widgets/box.h"
#include "widgets/units.h"
#include "widgets/field_editor.h"
#include "widgets/marked_field.h"
#include "widgets/placement.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

namespace {

void draw_selection_screen() {
    clear_screen();
    draw_box(4, 76, 4, 22);
    draw_box(14, 66, 6, 20);
    write_line_at(3, 29, "- SELECT COAX BY NUMBER -");
    for (int entry = 1; entry <= 10; ++entry) {
        // The two-digit entry 10 starts one column further left, so its
        // text lines up with the others.
        write_line_at(7 + entry, entry < 10 ? 20 : 19, CoaxTable[static_cast<std::size_t>(entry - 1)].list_line);
    }
    move_cursor(18, 19);
    write_line("11.)   ---- NOT ON THIS LIST ----");
}

// Reads the selection until it is 1 to 11. Only digits are allowed here.
int read_selection() {
    const MarkedField selection{23, 48, 50, 2, "NUMBERS ONLY", {22, 34}};
    for (;;) {
        write_line_at(23, 31, "SELECTION ->  ");
        draw_field_markers(selection);
        const std::string typed = edit_field({23, 48, 2, 48, 57, "NUMBERS ONLY"});
        const float number = store(parse_number(typed));
        if (number >= 1 && number <= 11) return round_int(number);
    }
}

// The velocity factor of a cable not in the table. The markers are drawn
// once; a value out of range is simply read again behind what was typed.
float read_velocity_factor() {
    clear_screen();
    draw_box(5, 75, 5, 19);
    write_line_at(11, 28, "- ENTER VELOCITY FACTOR -");
    write_line_at(13, 30, "DECIMAL FORM ->  ");
    const MarkedField factor{13, 47, 50, 3, "NUMBERS ONLY", {22, 32}};
    draw_field_markers(factor);
    for (;;) {
        const float typed = read_field_value(factor);
        if (typed >= 0.09f && typed <= 0.99f) return typed;
    }
}

// The frequency screen; every typed value lands in design_frequency at
// once, and only 1 to 1500 MHz leaves the field.
void read_design_frequency(float& design_frequency) {
    clear_screen();
    draw_box(2, 78, 2, 22);
    write_line_at(8, 13, "ENTER DESIGN FREQUENCY ->  ");
    const MarkedField frequency{8, 40, 48, 8};
    for (;;) {
        draw_field_markers(frequency);
        design_frequency = read_field_value(frequency);
        if (design_frequency >= 1 && design_frequency <= 1500) return;
    }
}

}  // namespace

void coax_transformer_tool(ProgramVariables& variables) {
    float& design_frequency = variables.design_frequency;
    float& velocity_factor = variables.velocity_factor;
    std::string& coax_name = variables.coax_name;
    float& length_feet = variables.quarter_wave_feet;
    float& length_inches = variables.quarter_wave_inches;
    show_text_page("ELECTRICAL 1/4 WAVE",
                   {" Odd quarter wavelengths  of coax can be used to match your load to the",
                    "range of your tuner without changing the match at the feed point.",
                    "Many types of antenna need this method, and it works with most of them.",
                    "Electrical quarter wavelengths also serve as linear transformers.",
                    "Twice the quarter wave is an electrical half wave; a balun made from",
                    "it is 4 to 1 (75 ohm = 300 ohm).",
                    "Select coax #1 to #10 from the table, then enter the operating",
                    "frequency (the centre of the band).",
                    "For coax not on the list, enter its velocity factor when asked.",
                    ""});
    draw_box(10, 70, 18, 20);
    if (!ask_yes_no("CONTINUE  Y  OR  N >>>>>", 19, 28)) return;

    for (;;) {
        draw_selection_screen();
        const int selection = read_selection();
        // A typed velocity factor belongs to no cable in the table, so the
        // result shows no name rather than that of an earlier cable;
        // coax_name itself keeps the last cable chosen from the table.
        std::string_view shown_name;
        if (selection <= 10) {
            const CoaxCable& cable = CoaxTable[static_cast<std::size_t>(selection - 1)];
            velocity_factor = cable.velocity_factor;
            coax_name = cable.result_name;
            shown_name = coax_name;
        } else {
            velocity_factor = read_velocity_factor();
        }

        read_design_frequency(design_frequency);
        const float quarter_wave_feet =
            store(checked_divide(velocity_factor, design_frequency) * 246.0f);
        {
        const FeetInches split = split_feet_inches(quarter_wave_feet);
        length_feet = split.feet;
        length_inches = split.inches;
    }

        // Written over the frequency screen: the frame, the prompt and the
        // typed frequency stay in view.
        write_line_at(4, 25, "- 1/4 WAVE ELECTRICAL TRANSFORMER -");
        write_text_at(10, 13, "TYPE COAX              ->  ");
        write_line(shown_name);
        write_text_at(12, 13, "VELOCITY FACTOR        ->  ");
        write_number(velocity_factor, true);
        write_line_at(14, 13, "1/4 WAVE TRANSFORMER   ->  ");
        move_cursor(14, 40);
        write_formatted("### ft.", length_feet, true);
        move_cursor(14, 51);
        write_formatted("##.# in.", length_inches, true);

        draw_box(10, 70, 18, 20);
        if (!ask_yes_no("ANOTHER  Y  OR  N  >>>>>", 19, 28)) return;
    }
}
