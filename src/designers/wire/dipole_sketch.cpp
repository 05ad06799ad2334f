// The dipole sketch and the length panel of the wire designers' result
// screens, and the centre-fed wire with its leg measures that the dipole
// sketch shares with the wire beam.
#include "designers/wire/dipole_sketch.h"

#include <vector>

#include "console/console.h"
#include "designers/wire/wire_figure_tables.h"
#include "model/wire/length_panel.h"
#include "widgets/placement.h"
#include "widgets/screen_table.h"

namespace {

constexpr ScreenItem kOuterFrame[] = {
    ColourChange{Colour::light_grey, Colour::black},
    Frame{2, 78, 2, 22},
};

// Arrows down onto the three insulators, with their labels.
constexpr ScreenItem kInsulatorLabels[] = {
    PlacedGlyph{9, 5, Glyph::down_arrow},  PlacedText{8, 4, "ins"},
    PlacedGlyph{9, 40, Glyph::down_arrow}, PlacedText{8, 36, "insulator"},
    PlacedGlyph{9, 75, Glyph::down_arrow}, PlacedText{8, 74, "ins"},
};

// The panel's frame and labels; each figure follows its label on the same
// row, and the total's figures stand under its heading. The panel draws in
// light grey on black whatever a caller left in force.
constexpr ScreenItem kLengthPanel[] = {
    ColourChange{Colour::light_grey, Colour::black},
    Frame{5, 75, 14, 21},
    PlacedText{15, 22, kPanelFrequencyCaption, Ending::none},
    PlacedText{17, 10, kPanelALegCaption, Ending::none},
    PlacedText{19, 10, kPanelBLegCaption, Ending::none},
    GlyphColumn{40, 17, 19, Glyph::line_vertical},  // between the legs and the total
    PlacedText{17, 52, kPanelTotalCaption},
};

}  // namespace

void draw_centre_fed_wire(const WireEnds& ends) {
    const ScreenItem wire[] = {
        PlacedText{10, 38, "O-O-O"},
        PlacedText{10, ends.left_insulator, "O"},
        PlacedText{10, ends.right_insulator, "O"},
        GlyphRun{10, ends.left_insulator + 1, ends.left_wire_end, Glyph::line_horizontal},
        GlyphRun{10, 43, ends.right_insulator - 1, Glyph::line_horizontal},
    };
    draw_screen(wire);
}

void draw_leg_measures(const WireEnds& ends) {
    const ScreenItem measures[] = {
        // Leg B, from the feed point to the right-hand end insulator.
        PlacedGlyph{11, ends.right_insulator, Glyph::line_vertical},
        PlacedGlyph{11, 42, Glyph::line_vertical},
        GlyphRun{11, 43, ends.right_insulator - 1, Glyph::line_horizontal},
        PlacedText{11, 58, " B "},
        PlacedText{12, 58, "LEG"},
        // Leg A, from the left-hand end insulator to the feed point.
        PlacedGlyph{11, ends.left_insulator, Glyph::line_vertical},
        PlacedGlyph{11, 38, Glyph::line_vertical},
        GlyphRun{11, ends.left_insulator + 1, 37, Glyph::line_horizontal},
        PlacedText{11, 21, " A "},
        PlacedText{12, 21, "LEG"},
    };
    draw_screen(measures);
}

void draw_dipole_diagram(int title_column, std::string_view title) {
    clear_screen();
    draw_screen(kOuterFrame);
    write_line_at(3, title_column, title);
    draw_centre_fed_wire(kDipoleWire);
    draw_screen(kInsulatorLabels);
    draw_leg_measures(kDipoleWire);
}

void show_length_panel(float total_feet, float leg_feet, float frequency_mhz) {
    const std::vector<Figure> figures = length_panel_figures({total_feet, leg_feet}, frequency_mhz);
    draw_screen(kLengthPanel);
    draw_table_figures(kLengthPanelFigures, figures);
}
