// The filter capacitor tool's screens: the explanation with the voltage and
// current fields below it, then the result screen with the figures of
// model/power/filter_caps.h behind their captions, and the again-question.
#include "tools/power/filter_caps.h"

#include <string>

#include "console/console.h"
#include "model/arithmetic.h"
#include "model/number_text.h"
#include "model/power/filter_caps.h"
#include "tools/power/power_figure_tables.h"
#include "tools/power/result_line.h"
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

// The result lines' captions, top to bottom, in the order of the figures.
constexpr PlacedText kResultCaptions[] = {
    {6, 15, kFilterVoltageCaption, Ending::none},
    {8, 15, kFilterCurrentCaption, Ending::none},
    {10, 15, kFilterLoadCaption, Ending::none},
    {12, 15, kFilterLowValueCaption, Ending::none},
    {14, 15, kFilterHighValueCaption, Ending::none},
};

// A frame inside a frame around the again-question.
constexpr ScreenItem kQuestionFrames[] = {Frame{20, 60, 16, 20}, Frame{22, 58, 17, 19}};

// Reads a field at (row, 60) until its value lies in the argument's range;
// a value outside is read again without a message.
float read_in_range(int row, int max_length, const Argument& argument) {
    for (;;) {
        const std::string typed =
            edit_field({.row = row, .column = 60, .max_length = max_length});
        const float value = store(parse_number(typed));
        if (argument.range.contains(value)) return value;
    }
}

void show_results(const FilterCapsFigures& figures) {
    clear_screen();
    draw_screen(kResultFrames);
    draw_result_lines(kResultCaptions, kFilterCapsFigures, filter_caps_result_figures(figures));
    draw_screen(kQuestionFrames);
}

}  // namespace

void filter_caps_tool(ProgramVariables& variables) {
    for (;;) {
        show_explanation();
        draw_screen(kInputPrompts);
        const float output_volts = read_in_range(18, 4, kFilterVoltage);
        const float amperes = read_in_range(20, 3, kFilterCurrent);

        const FilterCapsFigures figures = filter_caps_figures(output_volts, amperes);
        variables.load_resistance = figures.load_resistance;

        show_results(figures);
        if (!ask_yes_no("DO ANOTHER Y or N", 18, 32)) return;
    }
}
