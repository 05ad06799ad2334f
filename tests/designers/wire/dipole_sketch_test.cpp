// The dipole sketch and the length panel that the wire designers share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "designers/wire/dipole_sketch.h"
#include "support/console_fixture.h"

namespace {

// Calls the two drawing routines directly, without typed keys, and compares the characters and
// colours they leave on the screen. draw_dipole_diagram takes a column and a title and fills a
// whole screen of its own. show_length_panel takes the total length, the length of one leg and the
// frequency, and is called here without a diagram above it, so what a panel test finds comes from
// the panel alone.
class DipoleSketchTest : public ConsoleTest {};

TEST_F(DipoleSketchTest, ClearsTheScreenAndDrawsFrameTitleAndSketch) {
    // Stray text and a green colour are put in place first, so the test can show that the routine
    // clears the screen and brings its own colours.
    move_cursor(16, 30);
    write_text("left over");
    set_colours(Colour::green, Colour::black);
    draw_dipole_diagram(28, "-=- SOME TITLE -=-");

    EXPECT_EQ(text(16, 30, 9), std::string(9, ' ')) << "screen cleared first";
    expect_text(3, 28, "-=- SOME TITLE -=-");
    expect_frame(2, 78, 2, 22);
    const std::string wire = glyph(Glyph::line_horizontal);
    const std::string side = glyph(Glyph::line_vertical);
    const std::vector<Mark> marks = {
        // The wire with its end insulators and the centre insulator.
        {10, 4, " O" + wire},
        {10, 37, wire + "O-O-O" + wire},
        {10, 74, wire + "O "},
        // Arrows onto the insulators and their labels.
        {9, 5, glyph(Glyph::down_arrow)}, {8, 4, "ins"},
        {9, 40, glyph(Glyph::down_arrow)}, {8, 36, "insulator"},
        {9, 75, glyph(Glyph::down_arrow)}, {8, 74, "ins"},
        // Leg A measure, its letter over the line, its label below.
        {11, 4, " " + side + wire},
        {11, 20, wire + " A " + wire},
        {11, 37, wire + side},
        {12, 21, "LEG"},
        // Leg B measure.
        {11, 42, side + wire},
        {11, 57, wire + " B " + wire},
        {11, 74, wire + side + " "},
        {12, 58, "LEG"},
        // Between the two measures.
        {11, 39, "   "},
    };
    // The measures line up with the insulators: leg A runs from column 5 to 38, below its end
    // insulator and the first O of the centre, and leg B from column 42 to 75.
    expect_marks(marks);
    // The wire runs unbroken between the insulators.
    for (int column = 6; column <= 37; ++column) EXPECT_EQ(text(10, column, 1), wire) << column;
    for (int column = 43; column <= 74; ++column) EXPECT_EQ(text(10, column, 1), wire) << column;
    EXPECT_EQ(foreground(10, 40), code_of(Colour::light_grey));
    EXPECT_EQ(foreground(2, 2), code_of(Colour::light_grey));
}

TEST_F(DipoleSketchTest, TitleStandsAtTheGivenColumn) {
    draw_dipole_diagram(10, "TITLE");
    expect_text(3, 10, "TITLE");
}

TEST_F(DipoleSketchTest, PanelShowsFrequencyLegsAndTotal) {
    // Feet are cut to whole numbers and inches rounded to one decimal: 0.47887 ft * 12 is 5.746
    // in, shown as 5.7, and 0.95775 ft * 12 is 11.493 in, shown as 11.5.
    show_length_panel(32.95774841f, 16.47887421f, 14.2f);

    expect_frame(5, 75, 14, 21);
    expect_text(15, 22, "- DESIGN FREQUENCY ->     14.200 mhz.");
    expect_text(17, 10, "A-LEG ->   16 ft.  5.7 in.");
    expect_text(19, 10, "B-LEG ->   16 ft.  5.7 in.");
    expect_text(17, 52, "- TOTAL LENGTH -");
    expect_text(19, 50, " 32 ft.     11.5 in.");
    for (int divider_row : {17, 18, 19}) {
        EXPECT_EQ(code(divider_row, 40), code_of(Glyph::line_vertical)) << divider_row;
    }
    EXPECT_EQ(text(18, 10, 26), std::string(26, ' '));
}

TEST_F(DipoleSketchTest, InchesJustShortOfAFootShowAsTwelveBesideTheUnchangedFeet) {
    // 389.99997 ft: 389 whole feet and 11.9996 in., shown as 12.0.
    show_length_panel(389.9999695f, 194.9999847f, 1.2f);
    // The leg behaves alike: 0.9999847 * 12 rounds to 12.0 and is not carried into 195 ft.
    expect_text(17, 20, "194 ft. 12.0 in.");
    expect_text(19, 50, "389 ft.     12.0 in.");
}

TEST_F(DipoleSketchTest, PanelIsLightGreyOnBlackWhateverColoursWereInForce) {
    set_colours(Colour::cyan, Colour::black);
    show_length_panel(468, 234, 1);
    const std::vector<std::pair<int, int>> cells = {{14, 5}, {15, 22}, {15, 46}, {17, 20},
                                                    {17, 29}, {18, 40}, {19, 52}, {19, 63}};
    // Each pair is row, then column. The cells fall on the border, the labels, the digits and the
    // divider, so cyan left in one of these parts is noticed.
    for (const auto& [cell_row, cell_column] : cells) {
        EXPECT_EQ(foreground(cell_row, cell_column), code_of(Colour::light_grey))
            << cell_row << "," << cell_column;
        EXPECT_EQ(background(cell_row, cell_column), code_of(Colour::black))
            << cell_row << "," << cell_column;
    }
}

}  // namespace
