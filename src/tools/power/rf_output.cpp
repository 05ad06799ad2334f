// The RF output tool's screens: the explanation of the classes and its
// question, then for each pass the input screen with its three fields, the
// results of model/power/rf_output.h written over it, and the
// again-question.
#include "tools/power/rf_output.h"

#include <string>
#include <vector>

#include "console/console.h"
#include "model/arithmetic.h"
#include "model/number_text.h"
#include "model/power/rf_output.h"
#include "tools/power/power_figure_tables.h"
#include "tools/power/result_line.h"
#include "widgets/field_editor.h"
#include "widgets/placement.h"
#include "widgets/screen_table.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

namespace {

// The tool sets no colour: its screens are drawn in the colours the menu
// leaves.
void show_explanation() {
    show_text_page("THIS WILL FIGURE THE RF-OUTPUT OF YOU AMP",
                   {"BELOW YOU WILL FIND A DEFINTION OF THE THREE MAIN CLASSES OF",
                    "RF AMPLIFIERS. IF YOU KNOW THEM, GO STRAIGHT TO THE QUESTIONS.",
                    "",
                    "CLASS AB - CONDUCTION ANGLE OF 180 TO 360 DEGREES.",
                    "SUBSCRIPT 1 (AB1) MEANS THAT NO GRID CURRENT FLOWS,",
                    "SUBSCRIPT 2 (AB2) MEANS THAT GRID CURRENT FLOWS.",
                    "ABOUT 40% EFFICIENT (SSB).",
                    "",
                    "CLASS B - CONDUCTION ANGLE OF 180 DEGREES.",
                    "ABOUT 66% EFFICIENT.",
                    "",
                    "CLASS C - CONDUCTION ANGLE OF LESS THAN 180 DEGREES.",
                    "ABOUT 75% EFFICIENT (CW, RTTY, SSTV, FM)."},
                   TextPageLayout{.title_row = 4,
                                  .title_column = 20,
                                  .first_row = 6,
                                  .column = 10,
                                  .frame_bottom = 22,
                                  .light_grey = false});
}

constexpr ScreenItem kInputFrame[] = {Frame{2, 78, 2, 22}};

// Each prompt is written just before its field is read.
constexpr ScreenItem kVoltagePrompt[] = {
    PlacedText{4, 17, "DC VOLTAGE UNDER LOAD             ---> "}};
constexpr FieldPlace kVoltageField{.row = 4, .column = 57, .max_length = 5};

constexpr ScreenItem kCurrentPrompt[] = {
    PlacedText{6, 17, "AMPERAGE IN AMPERES               --->  "}};
constexpr FieldPlace kCurrentField{.row = 6, .column = 57, .max_length = 3};

constexpr ScreenItem kClassPrompt[] = {
    PlacedText{8, 17, "CLASS ( (AB1 or AB2)ENTER A, B, C ) ->  "}};
constexpr FieldPlace kClassField{.row = 8,
                                .column = 57,
                                .max_length = 1,
                                .low_code = 'A',
                                .high_code = 'C',
                                .error_text = " TURN CAPS ON "};

constexpr ScreenItem kResultFrame[] = {Frame{10, 70, 10, 20}};

// The heading with the class, the DC input and the RMS output, top to
// bottom.
constexpr PlacedText kResultCaptions[] = {
    {12, 20, kRfClassCaption, Ending::none},
    {14, 15, kRfDcInputCaption, Ending::none},
    {16, 15, kRfRmsCaption, Ending::none},
};

// What a class without a peak envelope power writes over the PEP line: its
// five trailing blanks cover the figure and its unit.
constexpr std::string_view kNoPepLine = "MODE IS NONLINEAR THERE WILL BE NO 'PEP' RF-OUTPUT     ";

// Reads the class letter until it names a class: an empty answer, or the
// blank the field always takes, names none and the field is read again
// without writing its prompt again.
const AmplifierClassRow& read_amplifier_class() {
    for (;;) {
        const std::string typed = edit_field(kClassField);
        if (const AmplifierClassRow* amplifier = find_amplifier_class(typed)) return *amplifier;
    }
}

// Written over the input screen, which stays in view.
void show_results(const RfOutputFigures& figures) {
    draw_screen(kResultFrame);
    const std::vector<Figure> results = rf_output_result_figures(figures);
    draw_result_lines(kResultCaptions, kRfOutputFigures, results);
    // The PEP's figure goes first, where its caption ends; the caption
    // after it. A class without a peak envelope power has no figure, and
    // its longer line covers the place of one.
    if (figures.amplifier->has_pep) draw_table_figures(kRfOutputFigures, std::span(results).last(1));
    write_line_at(kRfPepRow, kRfPepCaptionColumn, figures.amplifier->has_pep ? kRfPepCaption : kNoPepLine);
}

}  // namespace

void rf_output_tool(ProgramVariables& variables) {
    show_explanation();
    if (!ask_yes_no("USE PROGRAM Y OR N", 20, 31)) return;

    for (;;) {
        clear_screen();
        draw_screen(kInputFrame);
        // Voltage and current are taken as typed: an empty field gives 0.
        draw_screen(kVoltagePrompt);
        variables.volts = store(parse_number(edit_field(kVoltageField)));
        draw_screen(kCurrentPrompt);
        variables.amperes = store(parse_number(edit_field(kCurrentField)));
        draw_screen(kClassPrompt);
        const AmplifierClassRow& amplifier = read_amplifier_class();

        show_results(rf_output_figures(variables.volts, variables.amperes, amplifier));
        if (!ask_yes_no(" USE IT AGAIN  Y or N ", 22, 30)) return;
    }
}
