// Quarter-wave matching section (Q match): the characteristic impedance a
// quarter-wave section needs to join an antenna to a line, the geometric
// mean of the two impedances.
#include "tools/feedline/q_match.h"

#include "console/arithmetic.h"
#include "console/console.h"
#include "console/number_writing.h"
#include "widgets/box.h"
#include "widgets/marked_field.h"
#include "widgets/placement.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

void q_match_tool(ProgramVariables& /*variables*/) {
    for (;;) {
        show_text_page("- 1/4 WAVE `Q' MATCH -",
                       {"A 'Q 'match is a linear transformer used to transform impedances from ",
                        "one value to another. It does the same job as a balun, is easier to",
                        "make in most cases, and has no loss compared with other methods.",
                        "Used with the 1/4 wave coax transformer it will match almost any",
                        "impedance. Example: two stacked beams of 75 ohms each give 37.5 ohms",
                        "together, and 75 ohm coax would then be a 2 to 1 mismatch.",
                        "Enter 37.5 as the antenna and 75 as the line impedance to see what",
                        "this tool expects as inputs; then cut the section to a quarter wave",
                        "with the 1/4 wave coax transformer.",
                        ""});
        // The input panel goes on the help page without clearing it.
        draw_box(10, 70, 15, 20);

        write_line_at(16, 17, "ENTER ANTENNA IMPEDANCE ->  ");
        const float antenna_impedance =
            read_marked_value({16, 45, 49, 4}, 1, 2000);

        write_line_at(17, 18, "ENTER LINE IMPEDANCE   ->  ");
        const float line_impedance =
            read_marked_value({17, 45, 48, 3}, 1, 999);

        const float product = store(static_cast<Real>(antenna_impedance) * line_impedance);
        const float section_impedance = store(checked_sqrt(product));

        write_line_at(19, 15, "MATCHING SECTION IMPEDANCE IN OHMS ->  ");
        move_cursor(19, 54);
        write_formatted("####.# OHMS", section_impedance, true);

        set_colours(7, 0);
        if (!ask_yes_no(" AGAIN  Y  OR  N  >>>>> ", 22, 29)) return;
    }
}
