// The quad or delta loop designer: its page, frequency and shape fields, the
// delta screen and the quad sketch with its length panel, the figures of
// both, its range, its again-question and the frequency it leaves behind.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "designers/wire/loop.h"
#include "shell/menus.h"
#include "support/console_fixture.h"

namespace {

class LoopTest : public ConsoleTest {
protected:
    LoopTest() { design_frequency = 7.5f; }

    Outcome run_loop(std::string_view keys) {
        backend.type(keys);
        return run([&] { design_loop(variables); });
    }

    bool on_help_page() const { return text(3, 31, 20) == "-=- QUAD ANTENNA -=-"; }
    bool choice_box_shown() const { return text(16, 26, 19) == "FOR A DELTA ENTER 1"; }

    // What the menus hold before the designer runs.
    ProgramVariables variables;
    float& design_frequency = variables.design_frequency;
};

TEST_F(LoopTest, HelpPageWithFrequencyPrompt) {
    EXPECT_EQ(run_loop(""), Outcome::script_ended);

    EXPECT_TRUE(on_help_page());
    expect_text(5, 4, " The QUAD is mounted close to the earth's surface and parallel to it.");
    for (int line_row = 5; line_row <= 14; ++line_row) {
        EXPECT_EQ(code(line_row, 4), ' ') << "every line starts with a blank, row " << line_row;
        EXPECT_NE(text(line_row, 5, 1), " ") << "ten lines of text, row " << line_row;
        EXPECT_EQ(code(line_row, 78), code_of(Glyph::double_vertical))
            << "the line stays inside the frame, row " << line_row;
    }
    expect_text(20, 15, "ENTER YOUR YOUR FREQUENCY IN MHZ.---> ");
    EXPECT_FALSE(choice_box_shown());
    EXPECT_TRUE(waits_in_field(20, 55));
}

TEST_F(LoopTest, ChoiceBoxIsDrawnOverTheHelpPage) {
    EXPECT_EQ(run_loop("14.2\r"), Outcome::script_ended);

    expect_marks({{15, 20,
                   glyph(Glyph::double_top_left) + repeat_glyph(39, Glyph::double_horizontal) +
                       glyph(Glyph::double_top_right)},
                  {16, 20, glyph(Glyph::double_vertical)},
                  {16, 60, glyph(Glyph::double_vertical)},
                  {18, 20, glyph(Glyph::double_bottom_left)},
                  {18, 60, glyph(Glyph::double_bottom_right)},
                  {16, 26, "FOR A DELTA ENTER 1"},
                  {17, 26, "FOR A QUAD  ENTER 2 "},
                  {17, 53, " "}});
    EXPECT_TRUE(on_help_page()) << "the page stays around the box";
    expect_text(20, 15, "ENTER YOUR YOUR FREQUENCY IN MHZ.---> ");
    EXPECT_TRUE(waits_in_field(17, 53));
}

// The delta screen's figures: the frequency after its label, then the bare
// whole feet and the inches of a leg and of the whole wire.
struct DeltaFigures {
    std::string keys;
    std::string frequency;  // row 16, column 46
    std::string legs;       // row 18, from column 44
    std::string wire;       // row 20, from column 52
};

void PrintTo(const DeltaFigures& figures, std::ostream* out) {
    *out << ::testing::PrintToString(figures.keys);
}

class DeltaFiguresTest : public LoopTest, public ::testing::WithParamInterface<DeltaFigures> {};

TEST_P(DeltaFiguresTest, ShowsLegsAndWireInFeetAndInches) {
    const DeltaFigures& expected = GetParam();
    EXPECT_EQ(run_loop(expected.keys + "1\r"), Outcome::script_ended)
        << "waits at the again-question";

    expect_text(16, 24, "DESIGN FREQUENCY -->  ");
    EXPECT_EQ(text(16, 46, 11), expected.frequency);
    expect_text(18, 20, "LENGTH OF LEGS 1,2,3 -> ");
    EXPECT_EQ(text(18, 44, 31), padded(expected.legs, 31));
    expect_text(20, 16, "THE LENGTH OF THE WIRE NEEDED IS -> ");
    EXPECT_EQ(text(20, 52, 23), padded(expected.wire, 23));
}

// Worked out independently: T = 1005 / F and G = T / 3, each rounded to float
// from a 64-bit-mantissa quotient, then the fraction of a foot times 12.
INSTANTIATE_TEST_SUITE_P(
    Frequencies, DeltaFiguresTest,
    ::testing::Values(
        // The lowest frequency: bare feet have no width limit, so 1005 fits.
        DeltaFigures{"1\r", " 1.000 mhz.", " 335  ft.  0.0 in.", " 1005  ft.  0.0 in."},
        // T = 70.774651, G = 23.591551.
        DeltaFigures{"14.2\r", "14.200 mhz.", " 23  ft.  7.1 in.", " 70  ft.  9.3 in."},
        // The highest frequency: G = 11.166667, 2.0000038 inches.
        DeltaFigures{"30\r", "30.000 mhz.", " 11  ft.  2.0 in.", " 33  ft.  6.0 in."},
        // G is worked from the stored T: 315.14584 ft, 1.7501221 in (from an
        // unrounded 1005 / F it would be 1.7). T's 5.25 in rounds half up.
        DeltaFigures{"1.063\r", " 1.063 mhz.", " 315  ft.  1.8 in.", " 945  ft.  5.3 in."},
        // Likewise 244.70416 ft, 8.4499512 in (8.5 from an unrounded T).
        DeltaFigures{"1.369\r", " 1.369 mhz.", " 244  ft.  8.4 in.", " 734  ft.  1.3 in."},
        // The slash ends the number: 14 MHz; the inches take both places.
        DeltaFigures{"14/2\r", "14.000 mhz.", " 23  ft. 11.1 in.", " 71  ft.  9.4 in."}));

TEST_F(LoopTest, DeltaScreenSketchAndFrames) {
    EXPECT_EQ(run_loop("14.2\r1\r"), Outcome::script_ended);

    const std::string edge = glyph(Glyph::double_horizontal);
    expect_frame(2, 78, 2, 22);
    expect_frame(5, 75, 15, 21);  // the figures' frame
    expect_marks({// The title over the top edge of the frame.
                  {2, 29, edge + "-=- HF DELTA LOOP -=-" + edge},
                  // The top side and its label.
                  {4, 37, "leg 1"},
                  {5, 24, " " + std::string(27, '_') + " "},
                  // The side labels, one number each.
                  {9, 18, "leg 3 ->"},
                  {9, 51, "<- leg 2"},
                  // The feed point.
                  {13, 36, " | | <- feed here "},
                  // The again-question over the bottom edge.
                  {22, 28, edge + " USE IT AGAIN  Y or N " + edge}});

    // The slanting sides, row by row: the left side ("\") and the right
    // side ("/") close in on the feed point.
    const int sides[][3] = {{6, 25, 51}, {7, 27, 49}, {8, 29, 47}, {9, 31, 45},
                            {10, 33, 43}, {11, 35, 41}, {12, 37, 39}};
    for (const auto& [side_row, left, right] : sides) {
        EXPECT_EQ(text(side_row, left, 1), "\\") << "row " << side_row;
        EXPECT_EQ(text(side_row, right, 1), "/") << "row " << side_row;
        EXPECT_EQ(text(side_row, left + 1, right - left - 1), std::string(right - left - 1, ' '))
            << "row " << side_row;
    }

    // Legs 1, 2 and 3 are each named exactly once.
    const std::string screen_text = dump();
    for (const std::string label : {"leg 1", "leg 2", "leg 3"}) {
        const auto first = screen_text.find(label);
        EXPECT_NE(first, std::string::npos) << label;
        EXPECT_EQ(screen_text.find(label, first + 1), std::string::npos) << label;
    }
    EXPECT_EQ(foreground(9, 18), code_of(Colour::light_grey));
    EXPECT_EQ(foreground(18, 44), code_of(Colour::light_grey));
    EXPECT_EQ(background(18, 44), code_of(Colour::black));
    EXPECT_FALSE(screen().cursor_visible());
}

TEST_F(LoopTest, QuadSketchGlyphsAndNotes) {
    EXPECT_EQ(run_loop("14.2\r2\r"), Outcome::script_ended);

    expect_marks({{3, 29, "-=- HF QUAD ANTENNA -=-"},
                  // Top side, corners and the arrow to the note.
                  {5, 28,
                   glyph(Glyph::line_top_left) + repeat_glyph(23, Glyph::line_horizontal) +
                       glyph(Glyph::line_top_right) + glyph(Glyph::left_arrow)},
                  {5, 55, "support all"},
                  {6, 55, "4 corners"},
                  // Left and right sides.
                  {6, 28, glyph(Glyph::line_vertical)},
                  {10, 28, glyph(Glyph::line_vertical)},
                  {6, 52, glyph(Glyph::line_vertical)},
                  {11, 52, glyph(Glyph::line_vertical)},
                  // The feed corner and the bottom side.
                  {11, 19, " feed  " + glyph(Glyph::right_arrow) + " " + glyph(Glyph::line_bottom_right)},
                  {12, 19, "point  " + glyph(Glyph::right_arrow) + " "},
                  {12, 28, repeat_glyph(24, Glyph::line_horizontal) + glyph(Glyph::line_bottom_right)},
                  {9, 55, "leg-c & leg-d"},
                  {10, 55, "same as leg-a & b"}});
    for (int side_row = 6; side_row <= 10; ++side_row) {
        EXPECT_EQ(code(side_row, 28), code_of(Glyph::line_vertical)) << side_row;
        EXPECT_EQ(code(side_row, 52), code_of(Glyph::line_vertical)) << side_row;
    }
    EXPECT_EQ(code(11, 29), ' ') << "nothing inside the loop";
    EXPECT_EQ(foreground(5, 28), code_of(Colour::light_grey));
    expect_text(22, 29, " USE IT AGAIN  Y or N ");
}

// The quad's figures in the shared length panel: both legs show the side.
struct QuadFigures {
    std::string keys;
    std::string frequency;     // row 15, column 46
    std::string side_feet;     // rows 17 and 19, column 20
    std::string side_inches;   // rows 17 and 19, column 28
    std::string total_feet;    // row 19, from column 50
    std::string total_inches;  // row 19, column 62
};

void PrintTo(const QuadFigures& figures, std::ostream* out) {
    *out << ::testing::PrintToString(figures.keys);
}

class QuadFiguresTest : public LoopTest, public ::testing::WithParamInterface<QuadFigures> {};

TEST_P(QuadFiguresTest, PanelShowsSideAndTotal) {
    const QuadFigures& expected = GetParam();
    EXPECT_EQ(run_loop(expected.keys + "2\r"), Outcome::script_ended)
        << "waits at the again-question";

    EXPECT_EQ(text(15, 46, 13), expected.frequency);
    EXPECT_EQ(text(17, 20, 7), expected.side_feet);
    EXPECT_EQ(text(17, 28, 8), expected.side_inches);
    EXPECT_EQ(text(19, 20, 7), expected.side_feet);
    EXPECT_EQ(text(19, 28, 8), expected.side_inches);
    EXPECT_EQ(text(19, 50, 12), padded(expected.total_feet, 12));
    EXPECT_EQ(text(19, 62, 8), expected.total_inches);
    expect_text(17, 52, "- TOTAL LENGTH -");
}

// Worked out independently: T = 1005 / F and S = T / 4, each rounded to float.
INSTANTIATE_TEST_SUITE_P(
    Frequencies, QuadFiguresTest,
    ::testing::Values(
        // A side of 251.25 ft; the total of 1005 ft is one digit too wide for
        // its three-place field and is marked with "%".
        QuadFigures{"1\r", "   1.000 mhz.", "251 ft.", " 3.0 in.", "%1005 ft.", " 0.0 in."},
        // S = 17.693663, T = 70.774651.
        QuadFigures{"14.2\r", "  14.200 mhz.", " 17 ft.", " 8.3 in.", " 70 ft.", " 9.3 in."},
        QuadFigures{"30\r", "  30.000 mhz.", "  8 ft.", " 4.5 in.", " 33 ft.", " 6.0 in."},
        // S = 236.35938, T = 945.4375: 4.3125 and 5.25 inches.
        QuadFigures{"1.063\r", "   1.063 mhz.", "236 ft.", " 4.3 in.", "945 ft.", " 5.3 in."}));

// Frequencies the prompt takes (1 to 1200 MHz) or refuses itself, but
// outside the loop's 1 to 30 MHz; each is followed by 14.2 and a delta.
class LoopOutOfRangeTest : public LoopTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LoopOutOfRangeTest, FrequencyIsAskedAgainWithoutMessageOrTone) {
    EXPECT_EQ(run_loop(GetParam() + "\r14.2\r1\r"), Outcome::script_ended);
    expect_text(16, 46, "14.200 mhz.");
    expect_text(18, 44, " 23  ft.  7.1 in.");
    EXPECT_TRUE(backend.tones().empty());
}

INSTANTIATE_TEST_SUITE_P(Values, LoopOutOfRangeTest,
                         ::testing::Values("31", "30.01", "1200", "0.99", ""));

TEST_F(LoopTest, FrequencyOutsideTheLoopRangeBringsThePromptBack) {
    EXPECT_EQ(run_loop("31\r"), Outcome::script_ended);
    EXPECT_TRUE(on_help_page());
    EXPECT_FALSE(choice_box_shown());
    EXPECT_EQ(text(20, 55, 2), "31") << "the earlier text stays until typed over";
    EXPECT_EQ(code(22, 34), code_of(Glyph::double_horizontal)) << "no message";
    EXPECT_TRUE(backend.tones().empty());
    EXPECT_TRUE(waits_in_field(20, 55));
}

TEST_F(LoopTest, RefusedFrequencyKeyShowsOutOfRange) {
    EXPECT_EQ(run_loop("1a"), Outcome::script_ended);
    expect_text(22, 34, " OUT OF RANGE ");
    EXPECT_EQ(tone_frequencies(), kRefusedTones);
    EXPECT_TRUE(waits_in_field(20, 55));
}

// Keys the shape field refuses: only "1" and "2" (and the blank) are taken.
class LoopRefusedChoiceTest : public LoopTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LoopRefusedChoiceTest, ShowsOutOfRangeAndAsksAgain) {
    backend.type("14.2\r");
    backend.press(GetParam());
    EXPECT_EQ(run_loop(""), Outcome::script_ended);
    const std::string edge = glyph(Glyph::double_horizontal);
    EXPECT_EQ(text(22, 33, 14), edge + "OUT OF RANGE" + edge);
    EXPECT_EQ(tone_frequencies(), kRefusedTones);
    EXPECT_TRUE(choice_box_shown());
    expect_text(17, 53, " ");
    EXPECT_TRUE(waits_in_field(17, 53));
}

INSTANTIATE_TEST_SUITE_P(Keys, LoopRefusedChoiceTest,
                         ::testing::Values("0", "3", ".", "d", "q", extended_key(72)));

TEST_F(LoopTest, ChoiceAfterARefusedKeyIsTaken) {
    EXPECT_EQ(run_loop("14.2\r32\r"), Outcome::script_ended);
    expect_text(3, 29, "-=- HF QUAD ANTENNA -=-");
    expect_text(17, 20, " 17 ft.");
}

// Enter on an empty shape field, or on a lone blank, chooses no shape: the
// field is asked again and nothing is drawn over the help page.
class LoopEmptyChoiceTest : public LoopTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LoopEmptyChoiceTest, AsksForTheShapeAgain) {
    EXPECT_EQ(run_loop("14.2\r" + GetParam()), Outcome::script_ended);
    EXPECT_TRUE(on_help_page());
    EXPECT_TRUE(choice_box_shown());
    expect_text(20, 15, "ENTER YOUR YOUR FREQUENCY IN MHZ.---> ");
    EXPECT_NE(text(15, 22, 18), "- DESIGN FREQUENCY") << "no length panel";
    EXPECT_EQ(code(19, 10), code_of(Glyph::double_top_left)) << "the prompt frame is not drawn over";
    EXPECT_NE(text(22, 29, 13), " USE IT AGAIN") << "no again-question";
    EXPECT_TRUE(backend.tones().empty());
    EXPECT_TRUE(waits_in_field(17, 53));
}

TEST_P(LoopEmptyChoiceTest, ThenTakesAShape) {
    EXPECT_EQ(run_loop("14.2\r" + GetParam() + "2\r"), Outcome::script_ended);
    expect_text(3, 29, "-=- HF QUAD ANTENNA -=-");
    expect_text(17, 20, " 17 ft.");
    expect_text(22, 29, " USE IT AGAIN  Y or N ");
}

INSTANTIATE_TEST_SUITE_P(Keys, LoopEmptyChoiceTest, ::testing::Values("\r", " \r"));

TEST_F(LoopTest, AgainQuestionAnswersOtherKeysWithTheWrongKeyTones) {
    EXPECT_EQ(run_loop("14.2\r1\rx"), Outcome::script_ended);
    EXPECT_EQ(tone_frequencies(), kWrongKeyTones);
    expect_text(22, 29, " USE IT AGAIN  Y or N ");
    EXPECT_EQ(text(16, 46, 11), "14.200 mhz.") << "still on the delta screen";
}

TEST_F(LoopTest, YStartsAnotherPassFromTheHelpPage) {
    EXPECT_EQ(run_loop("14.2\r1\ry"), Outcome::script_ended);
    EXPECT_TRUE(on_help_page());
    EXPECT_FALSE(choice_box_shown());
    EXPECT_TRUE(waits_in_field(20, 55));
}

TEST_F(LoopTest, YRunsAgainAndNReturns) {
    EXPECT_EQ(run_loop("14.2\r1\rY30\r2\rn"), Outcome::returned);
    EXPECT_EQ(text(3, 29, 23), "-=- HF QUAD ANTENNA -=-") << "the last pass drew a quad";
    expect_text(15, 46, "  30.000 mhz.");
}

// Each typed frequency is left in design_frequency, whether the loop takes
// it or not.
struct LeftFrequency {
    std::string keys;
    float frequency;
};

void PrintTo(const LeftFrequency& figures, std::ostream* out) {
    *out << ::testing::PrintToString(figures.keys);
}

class LoopFrequencyTest : public LoopTest, public ::testing::WithParamInterface<LeftFrequency> {};

TEST_P(LoopFrequencyTest, LeavesTheTypedFrequency) {
    run_loop(GetParam().keys);
    EXPECT_EQ(design_frequency, GetParam().frequency);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LoopFrequencyTest,
    ::testing::Values(LeftFrequency{"", 7.5f},                      // nothing typed yet
                      LeftFrequency{"31\r", 31.0f},                 // refused by the loop
                      LeftFrequency{"14.2\r", 14.2f},               // at the shape field
                      LeftFrequency{"14.2\r1\rY3.5\r2\rN", 3.5f}));  // the last pass's

class LoopFromMenuTest : public ConsoleTest {};

TEST_F(LoopFromMenuTest, NReturnsToWireMenu) {
    ProgramVariables variables;
    backend.type("14");
    backend.type("14.2\r1\r");
    backend.type("N");
    EXPECT_EQ(run([&] { run_program(variables); }), Outcome::script_ended);
    expect_text(5, 34, "- MAIN MENU  3 -");
    expect_text(14, 28, "4.) QUAD OR DELTA LOOP ANTENNA");
    EXPECT_EQ(variables.design_frequency, 14.2f);
}

}  // namespace
