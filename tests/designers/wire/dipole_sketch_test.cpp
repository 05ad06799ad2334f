// The dipole sketch and the length panel that the wire designers share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "designers/wire/dipole_sketch.h"
#include "support/console_fixture.h"

namespace {

std::string code_text(int code) { return std::string(1, static_cast<char>(code)); }

class DipoleSketchTest : public ConsoleTest {};

TEST_F(DipoleSketchTest, ClearsTheScreenAndDrawsFrameTitleAndSketch) {
    move_cursor(16, 30);
    write_text("left over");
    set_colours(2, 0);
    draw_dipole_diagram(28, "-=- SOME TITLE -=-");

    EXPECT_EQ(text(16, 30, 9), std::string(9, ' ')) << "screen cleared first";
    EXPECT_EQ(text(3, 28, 18), "-=- SOME TITLE -=-");
    const std::vector<Mark> marks = {
        // Outer frame.
        {2, 2, code_text(201)}, {2, 78, code_text(187)}, {22, 2, code_text(200)}, {22, 78, code_text(188)},
        // The wire with its end insulators and the centre insulator.
        {10, 4, " O" + code_text(196)},
        {10, 37, code_text(196) + "O-O-O" + code_text(196)},
        {10, 74, code_text(196) + "O "},
        // Arrows onto the insulators and their labels.
        {9, 5, code_text(25)}, {8, 4, "ins"},
        {9, 40, code_text(25)}, {8, 36, "insulator"},
        {9, 75, code_text(25)}, {8, 74, "ins"},
        // Leg A measure, its letter over the line, its label below.
        {11, 4, " " + code_text(179) + code_text(196)},
        {11, 20, code_text(196) + " A " + code_text(196)},
        {11, 37, code_text(196) + code_text(179)},
        {12, 21, "LEG"},
        // Leg B measure.
        {11, 42, code_text(179) + code_text(196)},
        {11, 57, code_text(196) + " B " + code_text(196)},
        {11, 74, code_text(196) + code_text(179) + " "},
        {12, 58, "LEG"},
        // Between the two measures.
        {11, 39, "   "},
    };
    expect_marks(marks);
    // The wire runs unbroken between the insulators.
    for (int column = 6; column <= 37; ++column) EXPECT_EQ(code(10, column), 196) << column;
    for (int column = 43; column <= 74; ++column) EXPECT_EQ(code(10, column), 196) << column;
    EXPECT_EQ(foreground(10, 40), 7);
    EXPECT_EQ(foreground(2, 2), 7);
}

TEST_F(DipoleSketchTest, TitleStandsAtTheGivenColumn) {
    draw_dipole_diagram(10, "TITLE");
    EXPECT_EQ(text(3, 10, 5), "TITLE");
}

TEST_F(DipoleSketchTest, PanelShowsFrequencyLegsAndTotal) {
    show_length_panel(32.95774841f, 16.47887421f, 14.2f);

    EXPECT_EQ(code(14, 5), 201);
    EXPECT_EQ(code(14, 75), 187);
    EXPECT_EQ(code(21, 5), 200);
    EXPECT_EQ(code(21, 75), 188);
    EXPECT_EQ(text(15, 22, 37), "- DESIGN FREQUENCY ->     14.200 mhz.");
    EXPECT_EQ(text(17, 10, 26), "A-LEG ->   16 ft.  5.7 in.");
    EXPECT_EQ(text(19, 10, 26), "B-LEG ->   16 ft.  5.7 in.");
    EXPECT_EQ(text(17, 52, 16), "- TOTAL LENGTH -");
    EXPECT_EQ(text(19, 50, 20), " 32 ft.     11.5 in.");
    for (int divider_row : {17, 18, 19}) EXPECT_EQ(code(divider_row, 40), 179) << divider_row;
    EXPECT_EQ(text(18, 10, 26), std::string(26, ' '));
}

TEST_F(DipoleSketchTest, InchesJustShortOfAFootShowAsTwelveBesideTheUnchangedFeet) {
    // 389.99997 ft: 389 whole feet and 11.9996 in., shown as 12.0.
    show_length_panel(389.9999695f, 194.9999847f, 1.2f);
    EXPECT_EQ(text(17, 20, 16), "194 ft. 12.0 in.");
    EXPECT_EQ(text(19, 50, 20), "389 ft.     12.0 in.");
}

TEST_F(DipoleSketchTest, PanelIsLightGreyOnBlackWhateverColoursWereInForce) {
    set_colours(3, 0);
    show_length_panel(468, 234, 1);
    const std::vector<std::pair<int, int>> cells = {{14, 5}, {15, 22}, {15, 46}, {17, 20},
                                                    {17, 29}, {18, 40}, {19, 52}, {19, 63}};
    for (const auto& [cell_row, cell_column] : cells) {
        EXPECT_EQ(foreground(cell_row, cell_column), 7) << cell_row << "," << cell_column;
        EXPECT_EQ(background(cell_row, cell_column), 0) << cell_row << "," << cell_column;
    }
}

}  // namespace
