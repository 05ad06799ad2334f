// Quad or delta loop designer: the help page, the frequency and the shape,
// then either the delta loop screen or the quad sketch with the length panel.
// Both loops are one full wave of wire, 1005 / F feet.
#include "designers/wire/loop.h"

#include <array>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "designers/wire/dipole_sketch.h"
#include "designers/wire/wire_figure_tables.h"
#include "model/arithmetic.h"
#include "model/number_text.h"
#include "model/wire/loop.h"
#include "widgets/design_again.h"
#include "widgets/field_editor.h"
#include "widgets/frequency_prompt.h"
#include "widgets/screen_table.h"
#include "widgets/text_page.h"

namespace {

constexpr std::array<std::string_view, 10> kPageLines = {
    " The QUAD is mounted close to the earth's surface and parallel to it.",
    " Its angle of radiation is very high: the signal comes back down from",
    " the ionosphere within about 1000 miles with tremendous strength.",
    " It is fed at one corner with 50 ohm coax, and no balun is needed.",
    " The QUAD is very forgiving: it may be distorted in shape to fit the",
    " circumstances, and it will still perform well over the band it was",
    " designed for.",
    " QUAD antennas are quiet antennas (less noise).",
    " All of the above holds for DELTA loops too, and both may be mounted",
    " in either the horizontal or the vertical plane.",
};

// Drawn over the help page, under the frequency prompt.
constexpr ScreenItem kShapeChoice[] = {
    Frame{20, 60, 15, 18},
    PlacedText{16, 26, "FOR A DELTA ENTER 1"},
    PlacedText{17, 26, "FOR A QUAD  ENTER 2 "},
};

constexpr FieldPlace kShapeField{
    .row = 17, .column = 53, .max_length = 1, .low_code = '1', .high_code = '2'};

// The triangle stands on its point: the top side is leg 1, then leg 2 down
// the right and leg 3 back up the left, meeting at the feed point. Below it
// the frame and labels of the figures, each figure following its label.
constexpr ScreenItem kDeltaScreen[] = {
    Frame{2, 78, 2, 22},
    PlacedText{2, 30, "-=- HF DELTA LOOP -=-"},
    PlacedText{4, 3, R"(                                  leg 1)"},
    PlacedText{5, 3, R"(                      ___________________________ )"},
    PlacedText{6, 3, R"(                      \                         /           )"},
    PlacedText{7, 3, R"(                        \                     /             )"},
    PlacedText{8, 3, R"(                          \                 /               )"},
    PlacedText{9, 3, R"(               leg 3 ->     \             /     <- leg 2    )"},
    PlacedText{10, 3, R"(                              \         /                   )"},
    PlacedText{11, 3, R"(                                \     /                     )"},
    PlacedText{12, 3, R"(                                  \ /                       )"},
    PlacedText{13, 3, R"(                                  | | <- feed here          )"},
    Frame{5, 75, 15, 21},
    PlacedText{16, 24, kDeltaFrequencyCaption, Ending::none},
    PlacedText{18, 20, kDeltaLegCaption, Ending::none},
    PlacedText{20, 16, kDeltaWireCaption, Ending::none},
};

constexpr ScreenItem kQuadSketch[] = {
    Frame{2, 78, 2, 22},
    PlacedText{3, 29, "-=- HF QUAD ANTENNA -=-"},
    // Top side.
    PlacedGlyph{5, 28, Glyph::line_top_left},
    PlacedGlyph{5, 52, Glyph::line_top_right},
    GlyphRun{5, 29, 51, Glyph::line_horizontal},
    // Left side, ending at the feed corner.
    GlyphColumn{28, 6, 10, Glyph::line_vertical},
    PlacedGlyph{11, 28, Glyph::line_bottom_right},
    // Bottom side.
    GlyphRun{12, 28, 51, Glyph::line_horizontal},
    PlacedGlyph{12, 52, Glyph::line_bottom_right},
    // Right side.
    GlyphColumn{52, 6, 11, Glyph::line_vertical},
    // Feed point.
    PlacedGlyph{11, 26, Glyph::right_arrow},
    PlacedGlyph{12, 26, Glyph::right_arrow},
    PlacedText{11, 20, "feed"},
    PlacedText{12, 19, "point"},
    // Notes.
    PlacedGlyph{5, 53, Glyph::left_arrow},
    PlacedText{5, 55, "support all"},
    PlacedText{6, 55, "4 corners"},
    PlacedText{9, 55, "leg-c & leg-d"},
    PlacedText{10, 55, "same as leg-a & b"},
};

// Reads the shape: 1 for a delta, 2 for a quad. The field takes only "1",
// "2" and the blank, so Enter on an empty field (or on a lone blank) reads
// as 0; no shape is chosen then, and the field is simply asked again rather
// than drawing figures over the help page.
LoopShape read_loop_shape() {
    draw_screen(kShapeChoice);
    for (;;) {
        const float choice = store(parse_number(edit_field(kShapeField)));
        if (choice == 1) return LoopShape::delta;
        if (choice == 2) return LoopShape::quad;
    }
}

// enter_frequency takes 1 to 1200 MHz and leaves each typed value in
// design_frequency; a loop is designed for 1 to 30 MHz only.
float read_loop_frequency(float& design_frequency) {
    do {
        enter_frequency(design_frequency, 5, '.', '9');
    } while (!kLoopFrequency.range.contains(design_frequency));
    return design_frequency;
}

void show_quad_loop(float frequency_mhz) {
    draw_quad_diagram();
    const PanelLengths lengths = quad_loop_lengths(frequency_mhz);
    show_length_panel(lengths.total_feet, lengths.leg_feet, frequency_mhz);
}

}  // namespace

void design_loop(ProgramVariables& variables) {
    ShownDesign design;
    do {
        show_text_page("-=- QUAD ANTENNA -=-", kPageLines);
        const float frequency = read_loop_frequency(variables.design_frequency);
        const LoopShape shape = read_loop_shape();
        switch (shape) {
            case LoopShape::delta: show_delta_loop(frequency); break;
            case LoopShape::quad: show_quad_loop(frequency); break;
        }
        design = {EntryId::loop, {shape == LoopShape::quad ? "quad" : "delta", argument_text(frequency)}};
    } while (ask_design_again(" USE IT AGAIN  Y or N ", 22, 29, design));
}

void show_delta_loop(float frequency_mhz) {
    clear_screen();
    const std::vector<Figure> figures = delta_loop_figures(frequency_mhz);
    draw_screen(kDeltaScreen);
    draw_table_figures(kDeltaLoopFigures, figures);
}

void draw_quad_diagram() {
    clear_screen();
    draw_screen(kQuadSketch);
}
