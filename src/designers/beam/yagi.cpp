// Five-element Yagi designer: the help page with its frequency field (1.8 to
// 1300 MHz), then the sketch of the beam beside the element and spacing
// tables, every length in whole feet and inches, and the again-question; and
// the same lengths as a command-line answer.
#include "designers/beam/yagi.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/arithmetic.h"
#include "console/console.h"
#include "console/number_writing.h"
#include "designers/beam/length_figure.h"
#include "widgets/marked_field.h"
#include "widgets/placement.h"
#include "widgets/screen_table.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

namespace {

constexpr float kLowestFrequency = 1.8f;
constexpr float kHighestFrequency = 1300;
constexpr Argument kFrequency = design_frequency_argument({kLowestFrequency, kHighestFrequency});
constexpr const Argument* kArguments[] = {&kFrequency};
constexpr ArgumentForm kForms[] = {{kArguments}};

// Spacing numerators in inches x MHz. SP2 and SP4 divide by the float one
// step above the float nearest 1771.2 and 3022.848 (0x1.baccccp+10 and
// 0x1.79db22p+11): the established spacing figures come from those values,
// so they are written as exact hex literals, since the decimals would round
// to the nearer float.
constexpr float kSp1Numerator = 2456.064f;
constexpr float kSp2Numerator = 0x1.bacccep+10f;  // 1771.2000732421875
constexpr float kSp3Numerator = 2361.6f;
constexpr float kSp4Numerator = 0x1.79db24p+11f;  // 3022.84814453125
static_assert(std::bit_cast<std::uint32_t>(kSp2Numerator) == std::bit_cast<std::uint32_t>(1771.2f) + 1);
static_assert(std::bit_cast<std::uint32_t>(kSp4Numerator) == std::bit_cast<std::uint32_t>(3022.848f) + 1);

// The base lengthened or shortened by a fraction of itself. The share is
// stored as a float before it is added or taken; the last shown digit of a
// length can depend on it.
float lengthened(float base, float fraction) {
    const float share = store(static_cast<Real>(base) * fraction);
    return store(static_cast<Real>(base) + share);
}

float shortened(float base, float fraction) {
    const float share = store(static_cast<Real>(base) * fraction);
    return store(static_cast<Real>(base) - share);
}

void show_yagi_page() {
    show_text_page("YAGHI DESIGN",
                   {"     This screen allows you to input the frequency you wish to design ",
                    "a five element beam for: a beam of high gain with a good front to back",
                    "ratio. The feed is not treated here. The driven element can be used as",
                    "a dipole: cut it in half, mount it on an insulating board or a piece of",
                    "plexiglass and feed it with 75 or 52 ohm coax. This is a quick method",
                    "of feeding the beam, and it works.",
                    "This dipole feed method has been proven in use on almost anything you",
                    "can put up in the air.",
                    "",
                    "    FREQUENCYS ARE LIMITED TO 1.8 mhz. to 1300 mhz. "});
}

constexpr ScreenItem kFrequencyPrompt[] = {
    Frame{8, 72, 16, 20},
    PlacedText{18, 22, "ENTER FREQUENCY IN MHZ. ->"},
};

constexpr MarkedField kFrequencyField{.row = 18,
                                      .first_column = 52,
                                      .last_column = 60,
                                      .max_length = 8,
                                      .error_text = "MUST BE A NUMBER",
                                      .error_at = {23, 32}};

// The result frame and the start of its title, which the frequency follows.
constexpr ScreenItem kResultFrame[] = {
    Frame{2, 78, 2, 22},
    PlacedText{3, 21, "5 ELEMENT YAGHI BEAM FOR ", Ending::none},
};

// The boom with its five elements, drawn after it so that they show at the
// crossings, and their labels below (the sketch writes a backslash where the
// tables write a slash).
constexpr ScreenItem kBeamSketch[] = {
    GlyphRun{8, 10, 50, Glyph::double_horizontal},
    GlyphColumn{10, 5, 11, Glyph::double_vertical},
    GlyphColumn{20, 5, 11, Glyph::double_vertical},
    GlyphColumn{28, 5, 11, Glyph::double_vertical},
    GlyphColumn{37, 5, 11, Glyph::double_vertical},
    GlyphColumn{50, 5, 11, Glyph::double_vertical},
    PlacedGlyph{13, 50, Glyph::up_arrow},
    PlacedText{14, 49, "D\\3"},
    PlacedGlyph{13, 37, Glyph::up_arrow},
    PlacedText{14, 36, "D\\2"},
    PlacedGlyph{13, 28, Glyph::up_arrow},
    PlacedText{14, 27, "D\\1"},
    PlacedGlyph{13, 20, Glyph::up_arrow},
    PlacedText{14, 19, "DIV"},
    PlacedGlyph{13, 10, Glyph::up_arrow},
    PlacedText{14, 9, "REF"},
};

// A spacing mark above the boom, drawn from its left arrow's column: arrows
// out to the two elements and one down to the boom.
constexpr ScreenItem kSpacingArrows[] = {
    PlacedGlyph{7, 0, Glyph::left_arrow},
    PlacedGlyph{7, 2, Glyph::right_arrow},
    PlacedGlyph{6, 1, Glyph::down_arrow},
};

// Each mark's arrows and its caption on row 5.
struct SpacingMark {
    int arrows_column;
    int caption_column;
    std::string_view caption;
};

constexpr SpacingMark kSpacingMarks[] = {
    {14, 14, "SP1"},
    {23, 24, "2"},
    {32, 33, "3"},
    {43, 44, "4"},
};

// The frames of the element and spacing tables with their headings over the
// top lines, and the feet and inches column heads of both tables and of the
// boom length.
constexpr ScreenItem kLengthTables[] = {
    Frame{53, 76, 5, 12},
    PlacedText{5, 56, "-ELEMENT == SIZES-"},
    PlacedText{6, 63, "ft."},
    PlacedText{6, 70, "in."},
    Frame{53, 76, 14, 20},
    PlacedText{14, 58, "-BOOM-SPACING-"},
    PlacedText{15, 63, "ft."},
    PlacedText{15, 70, "in."},
    PlacedText{17, 38, "ft."},
    PlacedText{17, 44, "in."},
};

// One length of the result screen: its label and where the label and the
// figure stand. The screen and the command-line report both read this table.
struct LengthRow {
    std::string_view label;
    int label_column;
    LengthPlace place;
    FeetInches YagiFigures::*length;
};

constexpr LengthRow kLengthRows[] = {
    {"OVERALL BOOM LENGTH IS ->  ", 10, {18, 38, 44}, &YagiFigures::boom},
    {"REF =>", 56, {7, 63, 70}, &YagiFigures::reflector},
    {"DIV =>", 56, {8, 63, 70}, &YagiFigures::driven},
    {"D/1 =>", 56, {9, 63, 70}, &YagiFigures::director1},
    {"D/2 =>", 56, {10, 63, 70}, &YagiFigures::director2},
    {"D/3 =>", 56, {11, 63, 70}, &YagiFigures::director3},
    {"SP1 =>", 56, {16, 63, 70}, &YagiFigures::spacing1},
    {"SP2 =>", 56, {17, 63, 70}, &YagiFigures::spacing2},
    {"SP3 =>", 56, {18, 63, 70}, &YagiFigures::spacing3},
    {"SP4 =>", 56, {19, 63, 70}, &YagiFigures::spacing4},
};

void draw_beam_sketch() {
    draw_screen(kBeamSketch);
    for (const SpacingMark& mark : kSpacingMarks) {
        draw_screen(kSpacingArrows, {0, mark.arrows_column});
        write_line_at(5, mark.caption_column, mark.caption);
    }
}

// Draws the result screen for a frequency already in range.
void show_yagi_design(float frequency) {
    const YagiFigures figures = yagi_figures(frequency);

    clear_screen();
    draw_screen(kResultFrame);
    write_number(frequency);
    write_line(" MHZ.");
    draw_beam_sketch();
    draw_screen(kLengthTables);
    for (const LengthRow& row : kLengthRows) {
        write_line_at(row.place.row, row.label_column, row.label);
        write_length(row.place, figures.*row.length);
    }
}

FigureReport answer_yagi(std::span<const std::string_view> arguments) {
    expect_argument_count(arguments, 1);
    const float frequency =
        number_argument(arguments[0], "frequency", kLowestFrequency, kHighestFrequency, "MHz");
    const YagiFigures figures = yagi_figures(frequency);

    FigureReport report{"Five-element Yagi: " + std::string(arguments[0]) + " MHz", {}, {}};
    for (const LengthRow& row : kLengthRows) {
        // The screen gives the units in its column heads; the line names them.
        report.figures.push_back(
            text_figure(figure_label(row.label) + " (ft, in)", length_text(figures.*row.length)));
    }
    return report;
}

}  // namespace

YagiFigures yagi_figures(float frequency) {
    YagiFigures figures;

    // Element lengths in inches: the reflector 5 % longer and director 1 5 %
    // shorter than the driven element, each further director 2 % shorter
    // than the one before it.
    const float driven = store(checked_divide(5600.0f, frequency));
    const float reflector = lengthened(driven, 0.05f);
    const float director1 = shortened(driven, 0.05f);
    const float director2 = shortened(director1, 0.02f);
    const float director3 = shortened(director2, 0.02f);
    figures.reflector = split_inches(reflector);
    figures.driven = split_inches(driven);
    figures.director1 = split_inches(director1);
    figures.director2 = split_inches(director2);
    figures.director3 = split_inches(director3);

    // Spacings in inches; the boom is their sum plus a foot of overhang,
    // added left to right and rounded once.
    const float spacing1 = store(checked_divide(kSp1Numerator, frequency));
    const float spacing2 = store(checked_divide(kSp2Numerator, frequency));
    const float spacing3 = store(checked_divide(kSp3Numerator, frequency));
    const float spacing4 = store(checked_divide(kSp4Numerator, frequency));
    const float boom = store(static_cast<Real>(spacing1) + spacing2 + spacing3 + spacing4 + 12.0f);
    figures.spacing1 = split_inches(spacing1);
    figures.spacing2 = split_inches(spacing2);
    figures.spacing3 = split_inches(spacing3);
    figures.spacing4 = split_inches(spacing4);
    figures.boom = split_inches(boom);
    return figures;
}

void design_yagi(ProgramVariables& variables) {
    float& design_frequency = variables.design_frequency;

    for (;;) {
        show_yagi_page();
        draw_screen(kFrequencyPrompt);
        draw_field_markers(kFrequencyField);
        design_frequency = read_field_value(kFrequencyField);
        // Out of range (an empty field reads as 0): the page is shown again.
        if (design_frequency < kLowestFrequency || design_frequency > kHighestFrequency) continue;

        show_yagi_design(design_frequency);
        if (!ask_yes_no("DESIGN ANOTHER ANTENNA >>>>>>> Y OR N", 23, 21)) return;
    }
}

const Entry kYagiEntry{EntryId::yagi,
                       {MenuName::main, '2', " YAGHI BEAM ANTENNA"},
                       "yagi",
                       "five-element Yagi: element lengths, spacings and boom",
                       kForms,
                       answer_yagi};
