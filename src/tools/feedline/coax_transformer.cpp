// Quarter-wave coax transformer: the cut length of an electrical quarter
// wave of coax, for a cable from CoaxTable or a typed velocity factor. The
// screen and the command-line answer take the figures from
// quarter_wave_figures and their texts from result_texts.
#include "tools/feedline/coax_transformer.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "model/arithmetic.h"
#include "console/console.h"
#include "model/number_text.h"
#include "tools/feedline/coax_table.h"
#include "tools/feedline/result_text.h"
#include "widgets/field_editor.h"
#include "widgets/marked_field.h"
#include "widgets/placement.h"
#include "widgets/screen_table.h"
#include "widgets/text_page.h"
#include "model/units.h"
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
constexpr int kNotOnTheListNumber = 11;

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
constexpr PlacedText kCableCaption{10, 13, "TYPE COAX              ->  ", Ending::none};
constexpr PlacedText kFactorCaption{12, 13, "VELOCITY FACTOR        ->  ", Ending::none};
constexpr PlacedText kLengthCaption{14, 13, "1/4 WAVE TRANSFORMER   ->  "};
constexpr int kFigureColumn = 40;  // the name, the factor and the feet
constexpr int kInchesColumn = 51;

// What the result screen writes behind its captions.
struct ResultTexts {
    std::string cable_name;
    std::string velocity_factor;
    std::string feet;
    std::string inches;
};

ResultTexts result_texts(std::string_view cable_name, float velocity_factor,
                         const QuarterWaveFigures& figures) {
    return {std::string(cable_name), number_text(velocity_factor), format_number("### ft.", figures.feet),
            format_number("##.# in.", figures.inches)};
}

void draw_result(const ResultTexts& texts) {
    draw_text(kResultTitle);
    draw_text(kCableCaption);
    write_line_at(kCableCaption.row, kFigureColumn, texts.cable_name);
    draw_text(kFactorCaption);
    write_line_at(kFactorCaption.row, kFigureColumn, texts.velocity_factor);
    draw_text(kLengthCaption);
    write_line_at(kLengthCaption.row, kFigureColumn, texts.feet);
    write_line_at(kLengthCaption.row, kInchesColumn, texts.inches);
}

// A typed velocity factor names no cable, and the screen shows none: the
// answer then has no cable line.
std::vector<Figure> report_lines(const ResultTexts& texts) {
    std::vector<Figure> lines;
    if (!texts.cable_name.empty()) lines.push_back(text_figure(figure_label(kCableCaption.text), texts.cable_name));
    lines.push_back(text_figure(figure_label(kFactorCaption.text), texts.velocity_factor));
    lines.push_back(text_figure(figure_label(kLengthCaption.text), joined_parts(texts.feet, texts.inches)));
    return lines;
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

const CoaxCable* cable_number(int number) {
    return number == kNotOnTheListNumber ? nullptr : &CoaxTable[static_cast<std::size_t>(number - 1)];
}

// Reads the selection until it is 1 to 11: the cable, or none for the
// entry "NOT ON THIS LIST".
const CoaxCable* read_selection() {
    clear_screen();
    draw_screen(kSelectionScreen);
    for (;;) {
        draw_screen(kSelectionPrompt);
        const float number = store(parse_number(edit_field(kSelectionField)));
        if (number >= 1 && number <= kNotOnTheListNumber) return cable_number(round_int(number));
    }
}

float read_velocity_factor() {
    clear_screen();
    draw_screen(kVelocityScreen);
    for (;;) {
        const float typed = read_field_value(kVelocityField);
        if (typed >= 0.09f && typed <= 0.99f) return typed;
    }
}

// Stores the chosen cable's velocity factor and name, or a typed factor
// (coax_name then keeps the last cable chosen from the table). Returns the
// name the result shows: none for a typed factor.
std::string_view choose_cable(ProgramVariables& variables) {
    const CoaxCable* cable = read_selection();
    if (cable == nullptr) {
        variables.velocity_factor = read_velocity_factor();
        return {};
    }
    variables.velocity_factor = cable->velocity_factor;
    variables.coax_name = cable->result_name;
    return cable->result_name;
}

// Every typed value lands in design_frequency at once, and only 1 to
// 1500 MHz leaves the field.
void read_design_frequency(float& design_frequency) {
    clear_screen();
    draw_screen(kFrequencyScreen);
    for (;;) {
        draw_field_markers(kFrequencyField);
        design_frequency = read_field_value(kFrequencyField);
        if (design_frequency >= 1 && design_frequency <= 1500) return;
    }
}

// The command line names a cable by its type, the result name up to its
// first blank ("RG8/U", "RG11/U-foam"), in either case.
std::string_view cable_type(const CoaxCable& cable) {
    return cable.result_name.substr(0, cable.result_name.find(' '));
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

// The cable by its number as the selection screen takes it (11: none, a
// velocity factor follows) or by its type.
const CoaxCable* cable_argument(std::string_view text) {
    if (!text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return cable_number(round_int(number_argument(text, "cable", 1, kNotOnTheListNumber, "")));
    }
    std::string types;
    for (const CoaxCable& cable : CoaxTable) {
        if (same_ignoring_case(text, cable_type(cable))) return &cable;
        types += (types.empty() ? "" : ", ") + std::string(cable_type(cable));
    }
    throw BadArgument{"cable: \"" + std::string(text) +
                      "\" is neither a number from 1 to 11 nor a cable type (" + types + ")"};
}

FigureReport answer(std::span<const std::string_view> arguments) {
    if (arguments.size() != 2 && arguments.size() != 3) throw WrongArgumentCount{};
    const CoaxCable* cable = cable_argument(arguments[0]);
    expect_argument_count(arguments, cable != nullptr ? 2 : 3);
    std::string title = "Quarter-wave coax transformer: cable " + std::string(arguments[0]);
    float velocity_factor = 0;
    if (cable != nullptr) {
        velocity_factor = cable->velocity_factor;
    } else {
        velocity_factor = number_argument(arguments[1], "velocity factor", 0.09f, 0.99f, "");
        title += ", velocity factor " + std::string(arguments[1]);
    }
    const float frequency = number_argument(arguments.back(), "frequency", 1, 1500, "MHz");
    title += ", " + std::string(arguments.back()) + " MHz";
    const std::string_view name = cable != nullptr ? cable->result_name : std::string_view{};
    const QuarterWaveFigures figures = quarter_wave_figures(velocity_factor, frequency);
    return {title, {}, report_lines(result_texts(name, velocity_factor, figures))};
}

}  // namespace

QuarterWaveFigures quarter_wave_figures(float velocity_factor, float frequency_mhz) {
    const float length_feet = store(checked_divide(velocity_factor, frequency_mhz) * 246.0f);
    const FeetInches split = split_feet_inches(length_feet);
    return {length_feet, split.feet, split.inches};
}

void coax_transformer_tool(ProgramVariables& variables) {
    show_help_page();
    draw_screen(kQuestionFrame);
    if (!ask_yes_no("CONTINUE  Y  OR  N >>>>>", 19, 28)) return;

    for (;;) {
        const std::string_view shown_name = choose_cable(variables);
        read_design_frequency(variables.design_frequency);
        const QuarterWaveFigures figures =
            quarter_wave_figures(variables.velocity_factor, variables.design_frequency);
        variables.quarter_wave_feet = figures.feet;
        variables.quarter_wave_inches = figures.inches;
        draw_result(result_texts(shown_name, variables.velocity_factor, figures));

        draw_screen(kQuestionFrame);
        if (!ask_yes_no("ANOTHER  Y  OR  N  >>>>>", 19, 28)) return;
    }
}

namespace {

// The cable types as the command takes them: the first word of each result
// name.
constexpr auto kCableTypes = [] {
    std::array<std::string_view, CoaxTable.size() + 1> types{};
    for (std::size_t i = 0; i < CoaxTable.size(); ++i) {
        types[i] = CoaxTable[i].result_name.substr(0, CoaxTable[i].result_name.find(' '));
    }
    types.back() = "11";
    return types;
}();
constexpr Argument kCable{.usage = "CABLE", .name = "cable", .kind = ArgumentKind::number_or_word, .range = {1, 10},
                          .words = std::span(kCableTypes).first(CoaxTable.size()), .note = "or a cable type"};
constexpr std::string_view kOwnCableWords[] = {"11"};
constexpr Argument kOwnCable{.usage = "11", .name = "cable", .kind = ArgumentKind::word, .words = kOwnCableWords};
constexpr Argument kVelocityFactor{.usage = "VELOCITY_FACTOR", .name = "velocity factor",
                                   .unit = Unit::velocity_factor, .range = {0.09f, 0.99f}};
constexpr Argument kFrequency = design_frequency_argument({1, 1500});
constexpr const Argument* kListedArguments[] = {&kCable, &kFrequency};
constexpr const Argument* kOwnArguments[] = {&kOwnCable, &kVelocityFactor, &kFrequency};
constexpr ArgumentForm kForms[] = {{kListedArguments}, {kOwnArguments}};

}  // namespace

const Entry kCoaxTransformerEntry{EntryId::coax_transformer,
                                  {MenuName::tools, '1', "1/4 WAVE COAX TRANSFORMER"},
                                  "coax-transformer",
                                  "quarter wave of coax; CABLE 1 to 10 or its type (RG8/U), 11 your own",
                                  kForms,
                                  answer,
                                  EntryKind::tool};
