// Quarter-wave matching section (Q match): the characteristic impedance a
// quarter-wave section needs to join an antenna to a line, the geometric
// mean of the two impedances. The screen and the command-line answer take
// the figure from q_match_figures and its text from section_text.
#include "tools/feedline/q_match.h"

#include <string>

#include "model/arithmetic.h"
#include "console/console.h"
#include "model/number_text.h"
#include "tools/feedline/result_text.h"
#include "widgets/marked_field.h"
#include "widgets/placement.h"
#include "widgets/screen_table.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

namespace {

// The input panel goes on the help page without clearing it.
constexpr ScreenItem kInputPanel[] = {
    Frame{10, 70, 15, 20},
    PlacedText{16, 17, "ENTER ANTENNA IMPEDANCE ->  "},
};

constexpr PlacedText kLinePrompt{17, 18, "ENTER LINE IMPEDANCE   ->  "};

constexpr MarkedField kAntennaField{.row = 16, .first_column = 45, .last_column = 49, .max_length = 4};
constexpr MarkedField kLineField{.row = 17, .first_column = 45, .last_column = 48, .max_length = 3};

// The result: its caption, and the place and template of the figure.
constexpr PlacedText kSectionCaption{19, 15, "MATCHING SECTION IMPEDANCE IN OHMS ->  "};
constexpr int kSectionRow = 19;
constexpr int kSectionColumn = 54;
constexpr std::string_view kSectionTemplate = "####.# OHMS";

std::string section_text(const QMatchFigures& figures) {
    return format_number(kSectionTemplate, figures.section_impedance);
}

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

FigureReport answer(std::span<const std::string_view> arguments) {
    expect_argument_count(arguments, 2);
    const float antenna_impedance = number_argument(arguments[0], "antenna impedance", 1, 2000, "ohms");
    const float line_impedance = number_argument(arguments[1], "line impedance", 1, 999, "ohms");
    const QMatchFigures figures = q_match_figures(antenna_impedance, line_impedance);
    return {"Quarter-wave matching section: antenna " + std::string(arguments[0]) + " ohms, line " +
                std::string(arguments[1]) + " ohms",
            {},
            {text_figure(figure_label(kSectionCaption.text), section_text(figures))}};
}

}  // namespace

QMatchFigures q_match_figures(float antenna_impedance, float line_impedance) {
    const float product = store(static_cast<Real>(antenna_impedance) * line_impedance);
    return {store(checked_sqrt(product))};
}

void q_match_tool(ProgramVariables& /*variables*/) {
    for (;;) {
        show_help_page();
        draw_screen(kInputPanel);
        const float antenna_impedance = read_marked_value(kAntennaField, 1, 2000);
        draw_text(kLinePrompt);
        const float line_impedance = read_marked_value(kLineField, 1, 999);

        const QMatchFigures figures = q_match_figures(antenna_impedance, line_impedance);
        draw_text(kSectionCaption);
        write_line_at(kSectionRow, kSectionColumn, section_text(figures));

        set_colours(Colour::light_grey, Colour::black);
        if (!ask_yes_no(" AGAIN  Y  OR  N  >>>>> ", 22, 29)) return;
    }
}

namespace {

constexpr Argument kAntennaImpedance{.usage = "ANTENNA_OHMS", .name = "antenna impedance", .unit = Unit::ohms,
                                     .range = {1, 2000}};
constexpr Argument kLineImpedance{.usage = "LINE_OHMS", .name = "line impedance", .unit = Unit::ohms,
                                  .range = {1, 999}};
constexpr const Argument* kArguments[] = {&kAntennaImpedance, &kLineImpedance};
constexpr ArgumentForm kForms[] = {{kArguments}};

}  // namespace

const Entry kQMatchEntry{EntryId::q_match,
                         {MenuName::tools, '2', "`Q' MATCH Z TRANSFORMER "},
                         "q-match",
                         "impedance of a quarter-wave matching section",
                         kForms,
                         answer,
                         EntryKind::tool};
