// The quarter-wave matching section's screen: the help page with the input
// panel on it, the two impedances, and the figure of
// model/feedline/q_match.h behind its caption.
#include "tools/feedline/q_match.h"

#include "console/console.h"
#include "model/feedline/q_match.h"
#include "tools/feedline/result_text.h"
#include "tools/feedline/feedline_figure_tables.h"
#include "widgets/marked_field.h"
#include "widgets/screen_table.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

namespace {

// The input panel goes on the help page without clearing it.
constexpr ScreenItem kInputPanel[] = {
    Frame{10, 70, 15, 20},
    PlacedText{16, 17, "ENTER ANTENNA IMPEDANCE ->  "},
};

// Kept out of the input panel so that it appears only once the antenna value is in. Its 27
// characters from column 18 end just before column 45, where both fields begin.
constexpr PlacedText kLinePrompt{17, 18, "ENTER LINE IMPEDANCE   ->  "};

// Four characters take a value such as 37.5; the marked columns, 45 to 49, are one more than can
// be typed.
constexpr MarkedField kAntennaField{.row = 16, .first_column = 45, .last_column = 49, .max_length = 4};
// One character shorter than the antenna field: 75 or 300 fits, 37.5 does not.
constexpr MarkedField kLineField{.row = 17, .first_column = 45, .last_column = 48, .max_length = 3};

// Row 19 is the last row inside the panel's frame, whose bottom edge is row 20.
constexpr PlacedText kSectionResultCaption{19, 15, kQMatchSectionCaption};

void show_help_page() {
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
}

}  // namespace

// Each pass starts over from the help page and asks for both impedances; nothing is kept from the
// pass before.
void q_match_tool(ProgramVariables& /*variables*/) {
    for (;;) {
        show_help_page();
        draw_screen(kInputPanel);
        // The limits come from the model's own argument descriptions, so a changed range there
        // reaches this screen without an edit here.
        const float antenna_impedance = read_marked_value(kAntennaField, kQMatchAntennaImpedance.range.low,
                                                          kQMatchAntennaImpedance.range.high);
        draw_text(kLinePrompt);
        const float line_impedance =
            read_marked_value(kLineField, kQMatchLineImpedance.range.low, kQMatchLineImpedance.range.high);

        draw_text(kSectionResultCaption);
        draw_table_figures(kQMatchFigures, q_match_result_figures(antenna_impedance, line_impedance));

        // Sets the question's colours whatever the drawing before it left; row 22 keeps it below
        // the frame.
        set_colours(Colour::light_grey, Colour::black);
        if (!ask_yes_no(" AGAIN  Y  OR  N  >>>>> ", 22, 29)) return;
    }
}
