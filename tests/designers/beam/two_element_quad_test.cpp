// The two-element quad designer: its page and two fields, the figures of the
// title block, table and spreader sketches at their places, the colours of
// the sketches, the ranges it accepts, its again-question and the values it
// leaves in the program-wide variables.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "designers/beam/two_element_quad.h"
#include "support/console_fixture.h"

namespace {

constexpr int kGreen = code_of(Colour::green);
constexpr int kCyan = code_of(Colour::cyan);
constexpr int kLightGrey = code_of(Colour::light_grey);
constexpr int kBlack = code_of(Colour::black);

class QuadTest : public ConsoleTest {
protected:
    Outcome run_quad(std::string_view keys) {
        backend.type(keys);
        return run([&] { design_two_element_quad(variables); });
    }

    bool on_help_page() const { return text(3, 31, 14) == "2 ELEMENT QUAD"; }
    bool on_result_screen() const { return text(3, 5, 15) == "2- ELEMENT QUAD"; }
    // The frequency field is open and empty: its seven marks are all there.
    bool frequency_field_waiting() const {
        return text(18, 52, 8) == repeat_glyph(7, Glyph::left_triangle) + " " && waits_in_field(18, 52);
    }

    ProgramVariables variables;
    float& design_frequency = variables.design_frequency;
    float& design_spacing = variables.design_spacing;
    // What the menus hold before the designer runs.
    QuadTest() {
        design_frequency = 7.5f;
        design_spacing = 0.5f;
    }
};

TEST_F(QuadTest, HelpPageWithFrequencyField) {
    EXPECT_EQ(run_quad(""), Outcome::script_ended);

    EXPECT_TRUE(on_help_page());
    expect_marks(
        {{5, 4, "  This program will give you all the dimensions necessary to build a MONO"},
         {14, 4, "DESIGN IS LIMITED TO .5mhz to 500mhz"},
         // The input box.
         {17, 10, double_frame_top(59)},
         {18, 10, glyph(Glyph::double_vertical)},
         {20, 70, glyph(Glyph::double_vertical)},
         {21, 10, double_frame_bottom(59)},
         {18, 20, "ENTER DESIGN FREQ. IN MHZ. ->  "}});
    for (int line_row = 6; line_row <= 13; ++line_row) {
        EXPECT_NE(row(line_row), "") << "a line of the page on row " << line_row;
    }
    EXPECT_EQ(text(20, 11, 59), std::string(59, ' ')) << "the spacing is asked only later";
    EXPECT_TRUE(frequency_field_waiting());
    for (int screen_row = 1; screen_row <= 24; ++screen_row) {
        for (int column = 1; column <= 80; ++column) {
            ASSERT_EQ(foreground(screen_row, column), kLightGrey) << screen_row << ", " << column;
        }
    }
}

TEST_F(QuadTest, SpacingFieldFollowsTheFrequency) {
    EXPECT_EQ(run_quad("14.2\r"), Outcome::script_ended);

    expect_marks({{18, 52, "14.2" + repeat_glyph(3, Glyph::left_triangle)},
                  {20, 20, "WAVELENGTH IN DECIMAL FORM ->  "},
                  {20, 52, repeat_glyph(5, Glyph::left_triangle) + " "}});
    EXPECT_TRUE(waits_in_field(20, 52));
    EXPECT_EQ(design_frequency, 14.2f) << "stored as soon as it is read";
    EXPECT_EQ(design_spacing, 0.5f);
}

// The figures of one design at their places: the title block, the table
// from column 53 of its rows, and the doubled spreader figures under each
// sketch.
struct QuadFigures {
    std::string keys;
    std::string frequency;             // row 5, columns 7 to 12
    std::string spacing;               // row 6, from column 8, with "lamda" at 12
    std::array<std::string, 5> table;  // rows 15, 17, 18, 20, 21 from column 53
    std::string driven_spreader_feet;  // row 13, column 42
    std::string driven_spreader_inches;     // row 13, column 52
    std::string reflector_spreader_feet;    // row 13, column 7
    std::string reflector_spreader_inches;  // row 13, column 18
};

void PrintTo(const QuadFigures& figures, std::ostream* out) {
    *out << ::testing::PrintToString(figures.keys);
}

class QuadFiguresTest : public QuadTest, public ::testing::WithParamInterface<QuadFigures> {};

TEST_P(QuadFiguresTest, ShowsTitleBlockTableAndSpreaders) {
    const QuadFigures& expected = GetParam();
    EXPECT_EQ(run_quad(expected.keys), Outcome::script_ended) << "waits at the again-question";

    ASSERT_TRUE(on_result_screen());
    EXPECT_EQ(text(5, 7, 11), expected.frequency + " mhz.");
    EXPECT_EQ(text(6, 8, 9), expected.spacing);
    const std::array<int, 5> table_rows = {15, 17, 18, 20, 21};
    for (std::size_t index = 0; index < table_rows.size(); ++index) {
        EXPECT_EQ(text(table_rows[index], 53, 25), padded(expected.table[index], 25))
            << "table row " << table_rows[index];
    }
    EXPECT_EQ(text(13, 42, 3), expected.driven_spreader_feet);
    EXPECT_EQ(text(13, 52, 4), expected.driven_spreader_inches);
    EXPECT_EQ(text(13, 7, 3), expected.reflector_spreader_feet);
    EXPECT_EQ(text(13, 18, 4), expected.reflector_spreader_inches);
}

// Worked out independently in exact rational arithmetic: each operation
// rounded to a 64-bit mantissa, then to float where stored; the display
// digits from the 16-digit decimal of each float.
INSTANTIATE_TEST_SUITE_P(
    Designs, QuadFiguresTest,
    ::testing::Values(
        // The spreader inches are doubled without carrying: 24 ft 20.7 in.
        QuadFigures{"14.2\r.15\r", " 14.20", ".15 lamda",
                    {" 10 FT.   4.7 IN.", "  72 FT.   9.1 IN.", " 12 FT.  10.3 IN.",
                     " 69.0 FT.   3.5 IN.", " 12 FT.   3.0 IN."},
                    " 24", " 6.0", " 24", "20.7"},
        // 50 MHz still takes the HF constant 984, 50.1 the VHF one, 1005.
        QuadFigures{"50\r.15\r", " 50.00", ".15 lamda",
                    {"  2 FT.  11.4 IN.", "  20 FT.   8.0 IN.", "  3 FT.   7.8 IN.",
                     " 19.0 FT.   8.2 IN.", "  3 FT.   5.7 IN."},
                    "  6", "11.5", "  6", "15.7"},
        QuadFigures{"50.1\r.15\r", " 50.10", ".15 lamda",
                    {"  3 FT.   0.1 IN.", "  21 FT.   0.8 IN.", "  3 FT.   8.7 IN.",
                     " 20.0 FT.   0.7 IN.", "  3 FT.   6.6 IN."},
                    "  6", "13.1", "  6", "17.4"},
        QuadFigures{"144.2\r.2\r", "144.20", ".20 lamda",
                    {"  1 FT.   4.7 IN.", "   7 FT.   3.8 IN.", "  1 FT.   3.5 IN.",
                     "  6.0 FT.  11.6 IN.", "  1 FT.   2.8 IN."},
                    "  2", " 5.6", "  2", " 7.0"},
        // The lowest frequency with the widest spacing: 1968 ft overflows "### FT." and "###.# FT.", and a spacing
        // of 1 overflows ".##", whose last digit "lamda" then covers.
        QuadFigures{".5\r1\r", "  0.50", "%1.0lamda",
                    {"%1968 FT.   0.0 IN.", "2066 FT.   4.8 IN.", "365 FT.   3.5 IN.",
                     "%1968.0 FT.   0.0 IN.", "347 FT.  10.8 IN."},
                    "694", "21.5", "730", " 7.0"},
        QuadFigures{"500\r.01\r", "500.00", ".01 lamda",
                    {"  0 FT.   0.2 IN.", "   2 FT.   1.3 IN.", "  0 FT.   4.5 IN.",
                     "  2.0 FT.   0.1 IN.", "  0 FT.   4.3 IN."},
                    "  0", " 8.5", "  0", " 9.0"},
        QuadFigures{"14.2\r1\r", " 14.20", "%1.0lamda",
                    {" 69 FT.   3.5 IN.", "  72 FT.   9.1 IN.", " 12 FT.  10.3 IN.",
                     " 69.0 FT.   3.5 IN.", " 12 FT.   3.0 IN."},
                    " 24", " 6.0", " 24", "20.7"},
        // 0.995 rounds to 1.00 in ".##" and overflows too.
        QuadFigures{"7\r.995\r", "  7.00", "%1.0lamda",
                    {"139 FT.  10.4 IN.", " 147 FT.   7.2 IN.", " 26 FT.   1.1 IN.",
                     "140.0 FT.   6.9 IN.", " 24 FT.  10.2 IN."},
                    " 48", "20.4", " 52", " 2.2"},
        // The spacing (S / F) x K rounded once is 409.99997 ft: 409 ft
        // 12.0 in. Rounding the quotient first would give 410 ft 0.0 in.
        QuadFigures{".504\r.21\r", "  0.50", ".21 lamda",
                    {"409 FT.  12.0 IN.", "2050 FT.   0.0 IN.", "362 FT.   4.7 IN.",
                     "%1952.0 FT.   4.6 IN.", "345 FT.   1.6 IN."},
                    "690", " 3.3", "724", " 9.4"},
        // The reflector's 5 % share stored first gives 2.5124998 ft, 6.1 in;
        // unstored it would be 6.2.
        QuadFigures{"420\r.15\r", "420.00", ".15 lamda",
                    {"  0 FT.   4.3 IN.", "   2 FT.   6.1 IN.", "  0 FT.   5.3 IN.",
                     "  2.0 FT.   4.7 IN.", "  0 FT.   5.1 IN."},
                    "  0", "10.2", "  0", "10.7"},
        // The driven arm is the root of a stored argument: 77.96875 ft, so
        // 11.625 in, doubled 23.25 and shown 23.3 (23.2 from an unstored one).
        QuadFigures{"2.231\r.15\r", "  2.23", ".15 lamda",
                    {" 66 FT.   1.9 IN.", " 463 FT.   1.3 IN.", " 81 FT.  10.4 IN.",
                     "441.0 FT.   0.7 IN.", " 77 FT.  11.6 IN."},
                    "154", "23.3", "162", "20.8"},
        // Likewise the reflector arm: 20 ft 2.449997 in, shown 2.4 (2.5
        // from an unstored argument).
        QuadFigures{"9.04\r.15\r", "  9.04", ".15 lamda",
                    {" 16 FT.   3.9 IN.", " 114 FT.   3.5 IN.", " 20 FT.   2.4 IN.",
                     "108.0 FT.  10.2 IN.", " 19 FT.   2.9 IN."},
                    " 38", " 5.8", " 40", " 4.9"}));

TEST_F(QuadTest, SketchesTitleBlockAndTableInPlace) {
    EXPECT_EQ(run_quad("14.2\r.15\r"), Outcome::script_ended);

    // The spreader crosses: the vertical spreader is drawn second and shows
    // at the crossing; the corner line drawn after them crosses the
    // horizontal spreader two columns to the left.
    auto spreader_code = [](int column, int vertical_column) {
        if (column == vertical_column) return code_of(Glyph::double_vertical);
        return code_of(column == vertical_column - 2 ? Glyph::line_vertical : Glyph::double_horizontal);
    };
    for (int column = 55; column <= 75; ++column) {
        EXPECT_EQ(code(9, column), spreader_code(column, 65)) << "driven, column " << column;
    }
    for (int column = 20; column <= 40; ++column) {
        EXPECT_EQ(code(9, column), spreader_code(column, 30)) << "reflector, column " << column;
    }
    for (int sketch_row = 5; sketch_row <= 13; ++sketch_row) {
        const int spreader = code_of(Glyph::double_vertical);
        EXPECT_EQ(code(sketch_row, 65), spreader) << "driven, row " << sketch_row;
        EXPECT_EQ(code(sketch_row, 30), spreader) << "reflector, row " << sketch_row;
    }
    // The corner marks beside each vertical spreader, two columns left.
    for (const int column : {63, 28}) {
        EXPECT_EQ(code(5, column), code_of(Glyph::up_arrow));
        for (int sketch_row = 6; sketch_row <= 10; ++sketch_row) {
            EXPECT_EQ(code(sketch_row, column), code_of(Glyph::line_vertical))
                << "row " << sketch_row << ", " << column;
        }
        EXPECT_EQ(code(12, column), code_of(Glyph::line_vertical));
        EXPECT_EQ(code(13, column), code_of(Glyph::down_arrow));
    }
    const std::string frame_side = glyph(Glyph::double_vertical);
    expect_marks({{8, 55, glyph(Glyph::down_arrow)},
                  {8, 75, glyph(Glyph::down_arrow)},
                  {8, 20, glyph(Glyph::down_arrow)},
                  {8, 40, glyph(Glyph::down_arrow)},
                  {11, 38, "LENGTH OF SPREADER V/H   " + glyph(Glyph::right_arrow)},
                  {12, 42, "feet  -  inches"},
                  {3, 58, "DRIVEN ELEMENT"},
                  {11, 3, "LENGTH OF SPREADER V/H  " + glyph(Glyph::right_arrow)},
                  {12, 7, "feet  -  inches"},
                  {3, 26, "REFLECTOR"},
                  // Title block.
                  {3, 5, "2- ELEMENT QUAD"},
                  {4, 7, "70 ohm feed"},
                  // The outer frame.
                  {2, 1, double_frame_top(78)},
                  {24, 1, double_frame_bottom(78)},
                  {23, 1, glyph(Glyph::double_vertical)},
                  {23, 80, glyph(Glyph::double_vertical)},
                  // The table frame and labels; rows 16 and 19 stay empty.
                  {14, 3, double_frame_top(74)},
                  {22, 3, double_frame_bottom(74)},
                  {15, 10, "SPACING IN WAVELENGTH             ->  "},
                  {16, 3, frame_side + std::string(74, ' ') + frame_side},
                  {17, 10, "WIRE LENGTH FOR REFLECTOR          ->  "},
                  {18, 10, "DRILL HOLE IN REFLECTOR ELEMENT AT ->  "},
                  {19, 3, frame_side + std::string(74, ' ') + frame_side},
                  {20, 10, "WIRE LENGTH FOR DRIVEN ELEMENT     ->  "},
                  {21, 10, "DRILL HOLE IN DRIVEN ELEMENT AT    ->  "},
                  {23, 23, "DESIGN ANOTHER ANTENNA  Y  or  N >>>>"}});
    EXPECT_FALSE(console.screen().cursor_visible());
    EXPECT_EQ(screen().cursor_row(), 24) << "nothing scrolled";
}

// Colours at their places: green spreaders and outer frame, cyan marks and
// captions, light grey title block, table and question, all on black.
struct ColourAt {
    int row;
    int column;
    int foreground;
    const char* what;
};

TEST_F(QuadTest, ColoursOfTheSketchesTitleBlockAndTable) {
    EXPECT_EQ(run_quad("14.2\r.15\r"), Outcome::script_ended);

    const std::vector<ColourAt> colours = {
        {2, 1, kGreen, "outer frame corner"},
        {2, 40, kGreen, "outer frame top"},
        {12, 80, kGreen, "outer frame side"},
        {24, 80, kGreen, "outer frame corner"},
        {9, 55, kGreen, "driven horizontal spreader"},
        {9, 65, kGreen, "driven crossing"},
        {5, 65, kGreen, "driven vertical spreader"},
        {13, 65, kGreen, "driven vertical spreader"},
        {9, 20, kGreen, "reflector horizontal spreader"},
        {9, 30, kGreen, "reflector crossing"},
        {13, 30, kGreen, "reflector vertical spreader"},
        {5, 63, kCyan, "driven up arrow"},
        {7, 63, kCyan, "driven corner line"},
        {11, 63, kCyan, "driven right arrow"},
        {13, 63, kCyan, "driven down arrow"},
        {8, 55, kCyan, "driven side arrow"},
        {8, 75, kCyan, "driven side arrow"},
        {11, 38, kCyan, "driven caption"},
        {12, 42, kCyan, "driven units"},
        {13, 43, kCyan, "driven spreader feet"},
        {13, 55, kCyan, "driven spreader inches"},
        {3, 58, kCyan, "DRIVEN ELEMENT"},
        {5, 28, kCyan, "reflector up arrow"},
        {12, 28, kCyan, "reflector corner line"},
        {11, 27, kCyan, "reflector right arrow"},
        {8, 20, kCyan, "reflector side arrow"},
        {8, 40, kCyan, "reflector side arrow"},
        {11, 3, kCyan, "reflector caption"},
        {12, 7, kCyan, "reflector units"},
        {13, 8, kCyan, "reflector spreader feet"},
        {13, 21, kCyan, "reflector spreader inches"},
        {3, 26, kCyan, "REFLECTOR"},
        {3, 5, kLightGrey, "title"},
        {4, 7, kLightGrey, "70 ohm feed"},
        {5, 8, kLightGrey, "frequency"},
        {5, 14, kLightGrey, "mhz."},
        {6, 8, kLightGrey, "spacing"},
        {6, 12, kLightGrey, "lamda"},
        {14, 3, kLightGrey, "table frame"},
        {22, 78, kLightGrey, "table frame"},
        {15, 10, kLightGrey, "table label"},
        {21, 55, kLightGrey, "table figure"},
        {23, 23, kLightGrey, "again-question"},
    };
    for (const ColourAt& expected : colours) {
        EXPECT_EQ(foreground(expected.row, expected.column), expected.foreground)
            << expected.what << " at " << expected.row << ", " << expected.column;
        EXPECT_EQ(background(expected.row, expected.column), kBlack) << expected.what;
    }
}

// Each refusal restarts at the help page without a message or a tone; both
// fields are always answered first, and what was typed is left in the
// program-wide variables.
struct Refusal {
    std::string keys;
    float frequency;
    float spacing;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << ::testing::PrintToString(refusal.keys);
}

class QuadRangeTest : public QuadTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(QuadRangeTest, RestartsAtTheHelpPage) {
    const Refusal& refusal = GetParam();
    EXPECT_EQ(run_quad(refusal.keys), Outcome::script_ended);

    EXPECT_TRUE(on_help_page());
    EXPECT_TRUE(frequency_field_waiting()) << "the marks cover what was typed";
    EXPECT_EQ(text(20, 11, 59), std::string(59, ' ')) << "drawn afresh";
    EXPECT_FALSE(on_result_screen());
    EXPECT_TRUE(backend.tones().empty());
    EXPECT_EQ(design_frequency, refusal.frequency);
    EXPECT_EQ(design_spacing, refusal.spacing);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, QuadRangeTest,
    ::testing::Values(Refusal{".49\r.15\r", 0.49f, 0.15f}, Refusal{"501\r.15\r", 501.0f, 0.15f},
                      Refusal{"500.01\r.15\r", 500.01f, 0.15f}, Refusal{"\r.15\r", 0.0f, 0.15f},
                      Refusal{"14.2\r0\r", 14.2f, 0.0f}, Refusal{"14.2\r\r", 14.2f, 0.0f},
                      Refusal{"14.2\r.009\r", 14.2f, 0.009f},
                      Refusal{"14.2\r1.01\r", 14.2f, 1.01f}));

TEST_F(QuadTest, SpacingIsAskedEvenAfterAFrequencyOutOfRange) {
    EXPECT_EQ(run_quad("501\r"), Outcome::script_ended);

    expect_text(20, 20, "WAVELENGTH IN DECIMAL FORM ->  ");
    EXPECT_TRUE(waits_in_field(20, 52));
    EXPECT_EQ(design_frequency, 501.0f);
}

TEST_F(QuadTest, DesignsAfterARestart) {
    EXPECT_EQ(run_quad("501\r.15\r14.2\r.15\r"), Outcome::script_ended);

    ASSERT_TRUE(on_result_screen());
    expect_text(20, 53, " 69.0 FT.   3.5 IN.");
}

TEST_F(QuadTest, RefusedCharactersShowTheirFieldsTexts) {
    EXPECT_EQ(run_quad("1a"), Outcome::script_ended);
    expect_text(18, 50, "NOT REALLY !!");
    EXPECT_EQ(tone_frequencies(), kRefusedTones);
    EXPECT_TRUE(waits_in_field(18, 52)) << "the field stays open";
    EXPECT_EQ(design_frequency, 7.5f) << "nothing was read yet";
}

TEST_F(QuadTest, RefusedCharacterInTheSpacingField) {
    EXPECT_EQ(run_quad("14.2\r.x"), Outcome::script_ended);
    expect_text(20, 50, "WRONG !!!");
    EXPECT_EQ(tone_frequencies(), kRefusedTones);
    EXPECT_TRUE(waits_in_field(20, 52));
}

TEST_F(QuadTest, TypingGoesOnFromTheFieldStartAfterARefusal) {
    // The "1" and the "." typed before each refusal are dropped.
    EXPECT_EQ(run_quad("1a14.2\r.x.15\r"), Outcome::script_ended);

    ASSERT_TRUE(on_result_screen());
    expect_text(5, 7, " 14.20");
    expect_text(6, 8, ".15");
}

TEST_F(QuadTest, FieldsTakeSevenAndFiveCharacters) {
    // The eighth frequency character and the sixth spacing character only
    // sound the full-field tone.
    EXPECT_EQ(run_quad("14.20009\r.15009\r"), Outcome::script_ended);

    EXPECT_EQ(tone_frequencies(), std::vector<int>({600, 600}));
    ASSERT_TRUE(on_result_screen());
    expect_text(5, 7, " 14.20");
    EXPECT_EQ(text(15, 53, 17), " 10 FT.   4.7 IN.") << "designed for 0.1500";
}

TEST_F(QuadTest, VariablesAreClearedBeforeTheAgainQuestion) {
    EXPECT_EQ(run_quad("14.2\r.15\r"), Outcome::script_ended);

    EXPECT_EQ(design_frequency, 0.0f);
    EXPECT_EQ(design_spacing, 0.0f);
}

TEST_F(QuadTest, WrongKeyAtTheAgainQuestion) {
    EXPECT_EQ(run_quad("14.2\r.15\rx7\r"), Outcome::script_ended);

    EXPECT_EQ(tone_frequencies(), std::vector<int>({300, 500, 300, 500, 300, 500}));
    EXPECT_TRUE(on_result_screen()) << "the keys change nothing";
    expect_text(15, 53, " 10 FT.   4.7 IN.");
}

TEST_F(QuadTest, YesShowsTheHelpPageAgain) {
    EXPECT_EQ(run_quad("14.2\r.15\ry"), Outcome::script_ended);

    EXPECT_TRUE(on_help_page());
    EXPECT_TRUE(frequency_field_waiting());
    EXPECT_EQ(foreground(3, 31), kLightGrey);
    EXPECT_EQ(row(24), "") << "the page is drawn on a cleared screen";
}

TEST_F(QuadTest, NextDesignIsDrawnAfresh) {
    EXPECT_EQ(run_quad("14.2\r.15\rY144.2\r.2\r"), Outcome::script_ended);

    ASSERT_TRUE(on_result_screen());
    expect_text(5, 7, "144.20");
    expect_text(20, 53, "  6.0 FT.  11.6 IN.");
    EXPECT_EQ(design_frequency, 0.0f);
}

TEST_F(QuadTest, NoReturnsLeavingBothVariablesAtZero) {
    EXPECT_EQ(run_quad("501\r.15\r14.2\r.15\rn"), Outcome::returned);

    EXPECT_EQ(design_frequency, 0.0f);
    EXPECT_EQ(design_spacing, 0.0f);
    EXPECT_TRUE(backend.tones().empty());
    EXPECT_TRUE(backend.script_finished());
}

}  // namespace
