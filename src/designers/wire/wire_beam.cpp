// HF wire beam designer: the help page, the frequency, and the result screen
// with the sketch of the beam between its spreaders and the leg, spacing and
// director lengths in whole feet and whole inches.
#include "designers/wire/wire_beam.h"

#include <array>
#include <vector>

#include "console/console.h"
#include "designers/wire/dipole_sketch.h"
#include "designers/wire/wire_figure_tables.h"
#include "model/wire/wire_beam.h"
#include "widgets/design_again.h"
#include "widgets/frequency_prompt.h"
#include "widgets/placement.h"
#include "widgets/screen_table.h"
#include "widgets/text_page.h"

namespace {

constexpr std::array<std::string_view, 10> kPageLines = {
    "Beams do not have to be made from tubing.. This program designs on from",
    "wire: about 6 dB of gain and about 10 dB front to back, at a low cost.",
    "The spreaders (PVC, wood or bamboo) are mounted between two poles",
    "(towers, trees) as high as possible.  Use polypropylene for the bridle;",
    "hemp conducts when it is wet.  The direction of radiation can be turned",
    "180 degrees by flipping the beam over with a rope or some other means.",
    "To help loading, cut the coax feed line in multiples of electrical half",
    "wavelengths.  The radiation resistance is quite low and the SWR on the",
    "line is about 2 to 1 at resonance, so a transistor final needs a tuner.",
    "                     -=- Freq limits 3 to 30 mhz. -=-",
};

// The driven element's end insulators stand a column further in than the
// dipole's, and its left leg leaves column 37 blank before the centre
// insulator.
constexpr WireEnds kDrivenElement{6, 74, 36};

constexpr ScreenItem kOuterFrame[] = {
    ColourChange{Colour::light_grey, Colour::black},
    Frame{2, 78, 2, 22},
};

// Arrows up onto the driven element's insulators, with their labels.
constexpr ScreenItem kDrivenElementLabels[] = {
    PlacedGlyph{12, 6, Glyph::up_arrow},  PlacedText{13, 5, "ins"},
    PlacedGlyph{12, 40, Glyph::up_arrow}, PlacedText{13, 36, "feed point"},
    PlacedGlyph{12, 74, Glyph::up_arrow}, PlacedText{13, 73, "ins"},
};

constexpr ScreenItem kDirectorAndSpreaders[] = {
    // Director.
    PlacedText{4, 9, "O"},
    GlyphRun{4, 10, 69, Glyph::line_horizontal},
    PlacedText{4, 70, "O"},
    PlacedGlyph{5, 40, Glyph::up_arrow},
    PlacedText{6, 36, "director"},
    // Left spreader and the ropes to it.
    GlyphColumn{4, 4, 10, Glyph::right_half_block},
    GlyphRun{4, 5, 8, Glyph::line_horizontal},
    PlacedGlyph{10, 5, Glyph::line_horizontal},
    PlacedGlyph{5, 9, Glyph::up_arrow},
    PlacedText{6, 8, "ins."},
    PlacedGlyph{8, 6, Glyph::left_arrow},
    PlacedText{8, 7, "spreader"},
    PlacedGlyph{5, 70, Glyph::up_arrow},
    PlacedText{6, 69, "ins."},
    // Right spreader and the ropes to it.
    GlyphColumn{76, 4, 10, Glyph::right_half_block},
    PlacedGlyph{10, 75, Glyph::line_horizontal},
    GlyphRun{4, 71, 75, Glyph::line_horizontal},
};

// The figures' frame and labels; each figure follows its label.
constexpr ScreenItem kFigureLabels[] = {
    Frame{5, 75, 14, 21},
    PlacedText{15, 26, kBeamFrequencyCaption, Ending::none},
    PlacedText{17, 10, kBeamLegACaption, Ending::none},
    PlacedText{18, 10, kBeamLegBCaption, Ending::none},
    PlacedText{19, 10, kBeamSpacingCaption, Ending::none},
    PlacedText{20, 10, kBeamDirectorCaption, Ending::none},
};

// enter_frequency takes 1 to 1200 MHz and leaves each typed value in
// design_frequency; the beam is designed for 3 to 30 MHz only.
float read_beam_frequency(float& design_frequency) {
    do {
        enter_frequency(design_frequency, 5, '.', '9');
    } while (!kWireBeamFrequency.range.contains(design_frequency));
    return design_frequency;
}

}  // namespace

void design_wire_beam(ProgramVariables& variables) {
    ShownDesign design;
    do {
        show_text_page("-=- HF WIRE BEAM -=-", kPageLines);
        const float frequency = read_beam_frequency(variables.design_frequency);
        show_wire_beam(frequency, "     -=- HF WIRE BEAM -=-");
        design = {EntryId::wire_beam, {argument_text(frequency)}};
    } while (ask_design_again(" USE IT AGAIN  Y or N ", 22, 29, design));
}

void show_wire_beam(float frequency_mhz, std::string_view title) {
    clear_screen();
    const std::vector<Figure> figures = wire_beam_figures(frequency_mhz);
    draw_screen(kOuterFrame);
    write_line_at(3, 26, title);
    draw_centre_fed_wire(kDrivenElement);
    draw_screen(kDrivenElementLabels);
    draw_leg_measures(kDrivenElement);
    draw_screen(kDirectorAndSpreaders);
    draw_screen(kFigureLabels);
    draw_table_figures(kWireBeamFigures, figures);
}
