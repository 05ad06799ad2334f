// Five-element Yagi designer: the help page with its frequency field (1.8 to
// 1300 MHz), then the sketch of the beam beside the element and spacing
// tables, every length in whole feet and inches, and the again-question.
#include "designers/beam/yagi.h"

#include "designers/beam/yagi_figure_table.h"
#include "model/beam/yagi.h"

#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/number_writing.h"
#include "widgets/design_again.h"
#include "widgets/marked_field.h"
#include "widgets/placement.h"
#include "widgets/screen_table.h"
#include "widgets/text_page.h"

namespace {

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

void draw_beam_sketch() {
    draw_screen(kBeamSketch);
    for (const SpacingMark& mark : kSpacingMarks) {
        draw_screen(kSpacingArrows, {0, mark.arrows_column});
        write_line_at(5, mark.caption_column, mark.caption);
    }
}

// Draws the result screen for a frequency already in range.
void show_yagi_design(float frequency) {
    const std::vector<Figure> lengths = yagi_length_figures(yagi_figures(frequency));

    clear_screen();
    draw_screen(kResultFrame);
    write_number(frequency);
    write_line(" MHZ.");
    draw_beam_sketch();
    draw_screen(kLengthTables);
    for (const ScreenFigure& row : kYagiLengthFigures) {
        write_line_at(row.spots[0].row, row.caption_column, row.caption);
        for (const Figure& length : lengths) {
            if (length.id == row.id) draw_table_figures(kYagiLengthFigures, std::span(&length, 1));
        }
    }
}

}  // namespace

void design_yagi(ProgramVariables& variables) {
    float& design_frequency = variables.design_frequency;

    for (;;) {
        show_yagi_page();
        draw_screen(kFrequencyPrompt);
        draw_field_markers(kFrequencyField);
        design_frequency = read_field_value(kFrequencyField);
        // Out of range (an empty field reads as 0): the page is shown again.
        if (!kYagiFrequency.range.contains(design_frequency)) continue;

        show_yagi_design(design_frequency);
        const ShownDesign design{EntryId::yagi, {argument_text(design_frequency)}};
        if (!ask_design_again("DESIGN ANOTHER ANTENNA >>>>>>> Y OR N", 23, 21, design)) return;
    }
}
