// Quarter- and five-eighths-wave vertical designer: a help page, the type
// and frequency fields (1 to 30 MHz), the sketch of the installation with the
// radiator height and radial length in whole feet and inches, and for a
// five-eighths wave the offer of the feed-point coil screen.
#include "designers/vertical/vertical.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "designers/vertical/feed_point_coil.h"
#include "designers/vertical/vertical_figure_tables.h"
#include "widgets/design_again.h"
#include "widgets/field_editor.h"
#include "widgets/marked_field.h"
#include "widgets/placement.h"
#include "widgets/screen_table.h"
#include "widgets/text_page.h"
#include "widgets/yes_no.h"

namespace {

// What the screens show of each kind: the key that picks it and the word
// the result's title uses.
struct KindFacts {
    VerticalKind kind;
    std::string_view type_key;
    std::string_view type_word;
};

constexpr std::array<KindFacts, 2> kKinds{{
    {VerticalKind::quarter_wave, "1", "QUARTER"},
    {VerticalKind::five_eighths_wave, "2", "FIVE EIGHT"},
}};

const KindFacts& facts_of(VerticalKind kind) {
    return kind == VerticalKind::quarter_wave ? kKinds[0] : kKinds[1];
}

constexpr std::array<std::string_view, 13> kPageLines{
    "This program will let you design vertical antennas for 160 meters,",
    "80, 40, 30, 20, 17, 15, 12 and 10 meters. They are insulated from",
    "ground and need a system of ground radials. Quarter wave verticals",
    "are easy to build and are fed directly with 50 to 75 ohm coax.",
    "Five eighths wave verticals need an inductor at the feed point to",
    "match the coax, but they are more efficient than the quarter wave.",
    "As the program will show, they are not practical much below 40",
    "meters, where they grow very tall.",
    "Most man-made noise is vertical, so verticals are noisy antennas.",
    "",
    "With a good ground radial system a vertical gives you a lot of",
    "antenna in a cramped area, and the five eighths wave vertical gives",
    "you about 3 dB gain over a dipole.",
};

constexpr TextPageLayout kPageLayout{
    .title_row = 3, .title_column = 32, .first_row = 5, .column = 8, .light_grey = false};

constexpr ScreenItem kInputScreen[] = {
    Frame{2, 78, 2, 22},
    PlacedText{10, 10, "ENTER 1 FOR 1/4 WAVE OR 2 FOR 5/8 WAVE ----> 1  or  2 "},
    PlacedGlyph{10, 66, Glyph::left_triangle},
    PlacedText{14, 22, "ENTER DESIGN FREQUENCY IN MEGHERTZ ----> "},
};

constexpr FieldPlace kTypeField{.row = 10,
                               .column = 66,
                               .max_length = 1,
                               .low_code = '1',
                               .high_code = '2',
                               .error_text = " 1  or  2 ",
                               .error_at = {22, 35}};

constexpr MarkedField kFrequencyField{.row = 14,
                                      .first_column = 66,
                                      .last_column = 72,
                                      .max_length = 6,
                                      .error_text = " 160 METERS TO 10 METERS ONLY ",
                                      .error_at = {22, 25}};

// The result's frame and the start of its title; the type word follows.
constexpr ScreenItem kResultHead[] = {
    Frame{2, 78, 1, 23},
    PlacedText{2, 17, "HERE IS THE DESIGN FOR A ", Ending::none},
};

// The radiator on its base insulator, the ground system with the radials'
// crossing point, the height mark beside the radiator, and the frame of the
// figure panel.
constexpr ScreenItem kSketch[] = {
    GlyphColumn{20, 4, 18, Glyph::left_half_block},
    PlacedGlyph{19, 20, Glyph::light_shade},
    PlacedGlyph{18, 21, Glyph::left_arrow},
    PlacedText{18, 22, "feed pt."},
    PlacedText{19, 9, "insulator ", Ending::none},
    PlacedGlyph{19, 19, Glyph::right_arrow},

    GlyphRun{16, 29, 43, Glyph::line_horizontal},
    GlyphColumn{36, 14, 18, Glyph::line_vertical},
    PlacedText{16, 36, "X"},
    PlacedGlyph{17, 37, Glyph::up_arrow},
    PlacedText{17, 38, "coax shield and 6ft ground"},
    PlacedText{18, 38, "rod attach radials here."},
    PlacedText{19, 38, "set within 1ft of antenna"},
    PlacedText{20, 38, "minimum of 4 radials"},

    PlacedGlyph{4, 18, Glyph::up_arrow},
    PlacedGlyph{5, 18, Glyph::line_vertical},
    PlacedText{6, 18, "v"},
    PlacedText{7, 18, "e"},
    PlacedText{8, 18, "r"},
    PlacedText{9, 18, "t"},
    PlacedText{10, 18, "i"},
    PlacedText{11, 18, "c"},
    PlacedText{12, 18, "a"},
    PlacedText{13, 18, "l"},
    PlacedText{15, 18, "a"},
    PlacedText{16, 18, "n"},
    PlacedText{17, 18, "t"},
    PlacedGlyph{18, 18, Glyph::down_arrow},

    Frame{28, 74, 4, 12},
};

// Reads the type field until it holds a kind's key. An empty or blank
// answer selects no kind and is asked again, so no design is ever made
// before a kind is chosen.
VerticalKind read_kind() {
    for (;;) {
        const std::string answer = edit_field(kTypeField);
        for (const KindFacts& facts : kKinds) {
            if (answer == facts.type_key) return facts.kind;
        }
    }
}

struct DesignInputs {
    VerticalKind kind;
    float frequency;
};

// A frequency out of range sends the user back to the type field; the
// screen is not redrawn, so the earlier answers stay visible.
DesignInputs read_inputs() {
    for (;;) {
        const VerticalKind kind = read_kind();
        const float frequency = read_field_value(kFrequencyField);
        if (kVerticalFrequency.range.contains(frequency)) {
            return {kind, frequency};
        }
    }
}

void show_result(const VerticalDesign& design) {
    clear_screen();
    draw_screen(kResultHead);
    write_text(facts_of(design.kind).type_word);
    write_line(" WAVE VERTICAL");
    draw_screen(kSketch);
    const std::vector<Figure> figures = vertical_panel_figures(design);
    for (std::size_t line = 0; line < kVerticalPanel.size(); ++line) {
        write_text_at(kVerticalPanel[line].row, kVerticalPanelColumn, kVerticalPanel[line].caption);
        draw_table_figures(kVerticalPanelFigures, std::span(figures).subspan(line, 1));
    }
}

// After a result: true for a new design, false to leave. A five-eighths
// wave first offers its coil; declined, the again-question is written over
// the coil question from column 9.
bool wants_another_design(const VerticalDesign& design) {
    const ShownDesign shown{EntryId::vertical,
                            {std::string(kVerticalKindWords[static_cast<std::size_t>(design.kind)]),
                             argument_text(design.frequency)}};
    if (design.kind == VerticalKind::five_eighths_wave &&
        ask_design_again("--THE FEED POINT NEEDS A COIL DO YOU WANT THE DESIGN  Y or N--", 22, 8, shown)) {
        return design_feed_point_coil(design.frequency) == AfterCoil::go_on;
    }
    return ask_design_again("        DO YOU WANT TO USE THE PROGRAM AGAIN  Y  or  N        ", 22, 9, shown);
}

}  // namespace

// The menus' design_frequency is neither read nor written.
void design_vertical(ProgramVariables& /*variables*/) {
    show_text_page("VERTICAL ANTENNA", kPageLines, kPageLayout);
    if (!ask_yes_no("WANT TO TRY ONE  Y  or  N", 20, 27)) return;

    for (;;) {
        clear_screen();
        draw_screen(kInputScreen);
        draw_field_markers(kFrequencyField);
        const DesignInputs inputs = read_inputs();
        const VerticalDesign design = vertical_design(inputs.kind, inputs.frequency);
        show_result(design);
        if (!wants_another_design(design)) return;
    }
}
