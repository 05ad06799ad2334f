// The quarter-wave coax transformer's screens: the help page, the cable
// selection or a typed velocity factor, the frequency, and the result
// figures of model/feedline/coax_transformer.h written over the frequency
// screen.
#include "tools/feedline/coax_transformer.h"

#include <span>
#include <string_view>

#include "console/console.h"
#include "model/arithmetic.h"
#include "model/feedline/coax_transformer.h"
#include "model/number_text.h"
#include "tools/feedline/feedline_figure_tables.h"
#include "tools/feedline/result_text.h"
#include "widgets/field_editor.h"
#include "widgets/marked_field.h"
#include "widgets/screen_table.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

namespace {

// The frame around both yes/no questions.
constexpr ScreenItem kQuestionFrame[] = {Frame{10, 70, 18, 20}};

constexpr ScreenItem kSelectionScreen[] = {
    Frame{4, 76, 4, 22},
    Frame{14, 66, 6, 20},
    PlacedText{3, 29, "- SELECT COAX BY NUMBER -"},
    PlacedText{8, 20, CoaxTable[0].list_line},
    PlacedText{9, 20, CoaxTable[1].list_line},
    PlacedText{10, 20, CoaxTable[2].list_line},
    PlacedText{11, 20, CoaxTable[3].list_line},
    PlacedText{12, 20, CoaxTable[4].list_line},
    PlacedText{13, 20, CoaxTable[5].list_line},
    PlacedText{14, 20, CoaxTable[6].list_line},
    PlacedText{15, 20, CoaxTable[7].list_line},
    PlacedText{16, 20, CoaxTable[8].list_line},
    // The two-digit entries start one column further left, so their texts
    // line up with the others.
    PlacedText{17, 19, CoaxTable[9].list_line},
    PlacedText{18, 19, "11.)   ---- NOT ON THIS LIST ----"},
};

// Drawn again before every try.
constexpr ScreenItem kSelectionPrompt[] = {
    PlacedText{23, 31, "SELECTION ->  "},
    GlyphRun{23, 48, 50, Glyph::left_triangle},
};
// Digits only: the selection is a whole number.
constexpr FieldPlace kSelectionField{.row = 23, .column = 48, .max_length = 2, .low_code = '0',
                                    .high_code = '9', .error_text = "NUMBERS ONLY"};

// The markers are drawn once: a factor out of range is read again behind
// what was typed.
constexpr ScreenItem kVelocityScreen[] = {
    Frame{5, 75, 5, 19},
    PlacedText{11, 28, "- ENTER VELOCITY FACTOR -"},
    PlacedText{13, 30, "DECIMAL FORM ->  "},
    GlyphRun{13, 47, 50, Glyph::left_triangle},
};
constexpr MarkedField kVelocityField{.row = 13, .first_column = 47, .last_column = 50,
                                     .max_length = 3, .error_at = {22, 32}};

constexpr ScreenItem kFrequencyScreen[] = {
    Frame{2, 78, 2, 22},
    PlacedText{8, 13, "ENTER DESIGN FREQUENCY ->  "},
};
constexpr MarkedField kFrequencyField{.row = 8, .first_column = 40, .last_column = 48, .max_length = 8};

// The result is written over the frequency screen: the frame, the prompt
// and the typed frequency stay in view.
constexpr PlacedText kResultTitle{4, 25, "- 1/4 WAVE ELECTRICAL TRANSFORMER -"};
constexpr PlacedText kResultCaptions[] = {
    {10, 13, kCoaxCableCaption, Ending::none},
    {12, 13, kCoaxFactorCaption, Ending::none},
    {14, 13, kCoaxLengthCaption},
};

// A typed velocity factor names no cable: its caption stands alone.
void draw_result(std::span<const Figure> figures) {
    draw_text(kResultTitle);
    draw_captioned_figures(kResultCaptions, kCoaxTransformerFigures, figures);
}

void show_help_page() {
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
}

// Reads the selection until it is 1 to 11: the cable, or none for the
// entry "NOT ON THIS LIST".
const CoaxCable* read_selection() {
    clear_screen();
    draw_screen(kSelectionScreen);
    for (;;) {
        draw_screen(kSelectionPrompt);
        const float number = store(parse_number(edit_field(kSelectionField)));
        if (kCoaxSelection.range.contains(number)) return cable_numbered(round_int(number));
    }
}

float read_velocity_factor() {
    clear_screen();
    draw_screen(kVelocityScreen);
    for (;;) {
        const float typed = read_field_value(kVelocityField);
        if (kCoaxVelocityFactor.range.contains(typed)) return typed;
    }
}

// Stores the chosen cable's velocity factor and name, or a typed factor
// (coax_name then keeps the last cable chosen from the table). Returns the
// cable the result shows: none for a typed factor.
const CoaxCable* choose_cable(ProgramVariables& variables) {
    const CoaxCable* cable = read_selection();
    if (cable == nullptr) {
        variables.velocity_factor = read_velocity_factor();
        return nullptr;
    }
    variables.velocity_factor = cable->velocity_factor;
    variables.coax_name = cable->result_name;
    return cable;
}

// Every typed value lands in design_frequency at once, and only 1 to
// 1500 MHz leaves the field.
void read_design_frequency(float& design_frequency) {
    clear_screen();
    draw_screen(kFrequencyScreen);
    for (;;) {
        draw_field_markers(kFrequencyField);
        design_frequency = read_field_value(kFrequencyField);
        if (kCoaxFrequency.range.contains(design_frequency)) return;
    }
}

}  // namespace

void coax_transformer_tool(ProgramVariables& variables) {
    show_help_page();
    draw_screen(kQuestionFrame);
    if (!ask_yes_no("CONTINUE  Y  OR  N >>>>>", 19, 28)) return;

    for (;;) {
        const CoaxCable* shown_cable = choose_cable(variables);
        read_design_frequency(variables.design_frequency);
        const QuarterWaveFigures figures =
            quarter_wave_figures(variables.velocity_factor, variables.design_frequency);
        variables.quarter_wave_feet = figures.feet;
        variables.quarter_wave_inches = figures.inches;
        draw_result(coax_transformer_result_figures(shown_cable, variables.velocity_factor,
                                                    variables.design_frequency));

        draw_screen(kQuestionFrame);
        if (!ask_yes_no("ANOTHER  Y  OR  N  >>>>>", 19, 28)) return;
    }
}
