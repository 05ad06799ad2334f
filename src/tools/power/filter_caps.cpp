// The filter capacitor tool's screens: the explanation with the voltage and
// current fields below it, then the result screen and the again-question.
#include "tools/power/filter_caps.h"

#include <string>

#include "model/arithmetic.h"
#include "console/console.h"
#include "model/number_text.h"
#include "tools/power/filter_caps_results.h"
#include "widgets/field_editor.h"
#include "widgets/screen_table.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

namespace {

// The tool sets no colour: its screens are drawn in the colours the menu
// leaves.
void show_explanation() {
    show_text_page("FILTER CAPS",
                   {"This will figure the restive load to be drawn from your power",
                    "supply, and from that load the value in microfarads of the",
                    "filter caps needed ( Rl = Eout/amps ----- c = 5/6.28*60*Rl )",
                    "The microfarad value is given as two figures, a low one and a",
                    "high one, so that a standard capacitor can be found for it.",
                    "The capacitor you choose should be as close to the higher",
                    "figure as possible."},
                   TextPageLayout{.title_row = 4,
                                  .title_column = 35,
                                  .first_row = 6,
                                  .column = 10,
                                  .frame_bottom = 22,
                                  .light_grey = false});
}

constexpr ScreenItem kInputPrompts[] = {
    PlacedText{14, 15, " Where   Eout = transformer output voltage"},
    PlacedText{15, 15, "         amps = amperage to be drawn from supply"},
    Frame{10, 70, 17, 21},
    PlacedText{18, 15, "What is the transformer output in volts --> "},
    PlacedText{20, 15, "What is the max amperage to be drawn    --> "},
};

constexpr ScreenItem kResultFrames[] = {Frame{2, 78, 2, 22}, Frame{4, 76, 3, 21}};

// A frame inside a frame around the again-question.
constexpr ScreenItem kQuestionFrames[] = {Frame{20, 60, 16, 20}, Frame{22, 58, 17, 19}};

// Reads a field at (row, 60) until its value lies in low..high; a value
// outside is read again without a message.
float read_in_range(int row, int max_length, float low, float high) {
    for (;;) {
        const std::string typed =
            edit_field({.row = row, .column = 60, .max_length = max_length});
        const float value = store(parse_number(typed));
        if (value >= low && value <= high) return value;
    }
}

void show_results(const FilterCapsFigures& figures) {
    clear_screen();
    draw_screen(kResultFrames);
    draw_result_lines(kFilterCapsResults, figures);
    draw_screen(kQuestionFrames);
}

}  // namespace

void filter_caps_tool(ProgramVariables& variables) {
    for (;;) {
        show_explanation();
        draw_screen(kInputPrompts);
        const float output_volts = read_in_range(18, 4, 4, 4000);
        const float amperes = read_in_range(20, 3, 0.09f, 100);

        const FilterCapsFigures figures = filter_caps_figures(output_volts, amperes);
        variables.load_resistance = figures.load_resistance;

        show_results(figures);
        if (!ask_yes_no("DO ANOTHER Y or N", 18, 32)) return;
    }
}
