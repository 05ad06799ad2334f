// The HF wire beam designer: its page and frequency prompt, the sketch and
// figures of its result screen, its range, its again-question and the
// frequency it leaves behind.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "designers/wire/wire_beam.h"
#include "shell/menus.h"
#include "support/console_fixture.h"

namespace {

class WireBeamTest : public ConsoleTest {
protected:
    WireBeamTest() { design_frequency = 7.5f; }

    Outcome run_beam(std::string_view keys) {
        backend.type(keys);
        return run([&] { design_wire_beam(variables); });
    }

    bool on_help_page() const { return text(3, 31, 20) == "-=- HF WIRE BEAM -=-"; }
    // The figures after the labels of rows 17 to 20, up to the frame.
    std::string figures(int figure_row) const { return text(figure_row, 53, 22); }

    // What the menus hold before the designer runs.
    ProgramVariables variables;
    float& design_frequency = variables.design_frequency;
};

TEST_F(WireBeamTest, HelpPageWithFrequencyPrompt) {
    EXPECT_EQ(run_beam(""), Outcome::script_ended);

    EXPECT_TRUE(on_help_page());
    expect_text(5, 4, "Beams do not have to be made from tubing.. This program designs on from");
    const std::string last_line = trimmed_text(14, 4, 74);
    EXPECT_TRUE(last_line.ends_with("-=- Freq limits 3 to 30 mhz. -=-")) << last_line;
    for (int line_row = 5; line_row <= 14; ++line_row) {
        EXPECT_EQ(code(line_row, 78), code_of(Glyph::double_vertical))
            << "the line stays inside the frame, row " << line_row;
    }
    expect_text(20, 15, "ENTER YOUR YOUR FREQUENCY IN MHZ.---> ");
    EXPECT_TRUE(waits_in_field(20, 55));
}

// The result figures: the bare frequency, then per row the bare whole feet,
// the feet word and the bare whole inches (cut, never rounded).
struct BeamFigures {
    std::string keys;
    std::string frequency;  // row 15, from column 46
    std::string legs;       // rows 17 and 18, from column 53
    std::string spacing;    // row 19, from column 53
    std::string director;   // row 20, from column 53
};

void PrintTo(const BeamFigures& figures, std::ostream* out) {
    *out << ::testing::PrintToString(figures.keys);
}

class BeamFiguresTest : public WireBeamTest, public ::testing::WithParamInterface<BeamFigures> {};

TEST_P(BeamFiguresTest, ShowsLegsSpacingAndDirectorInFeetAndWholeInches) {
    const BeamFigures& expected = GetParam();
    EXPECT_EQ(run_beam(expected.keys), Outcome::script_ended) << "waits at the again-question";

    expect_text(15, 26, "DESIGN FREQUENCY IS ");
    EXPECT_EQ(text(15, 46, 29), padded(expected.frequency, 29));
    EXPECT_EQ(figures(17), padded(expected.legs, 22));
    EXPECT_EQ(figures(18), padded(expected.legs, 22));
    EXPECT_EQ(figures(19), padded(expected.spacing, 22));
    EXPECT_EQ(figures(20), padded(expected.director, 22));
}

// Worked out independently: E = 468 / F, A = E / 2, P = 117 / F, the cut
// E x 0.05 and R = E - cut, each rounded to float from a 64-bit-mantissa
// result; then the fraction of a foot times 12, cut to whole inches.
INSTANTIATE_TEST_SUITE_P(
    Frequencies, BeamFiguresTest,
    ::testing::Values(
        // The lowest frequency: the director is 148.2 ft, 2.39996 in.
        BeamFigures{"3\r", " 3  MHZ.", " 78  ft.  0  in.", " 39  ft.  0  in.", " 148  ft. 2  in."},
        // A = 16.478874, P = 8.2394371, R = 31.30986.
        BeamFigures{"14.2\r", " 14.2  MHZ.", " 16  ft.  5  in.", " 8  ft.  2  in.",
                    " 31  ft. 3  in."},
        // The highest frequency: 9.6, 10.8 and 9.84 inches are all cut.
        BeamFigures{"30\r", " 30  MHZ.", " 7  ft.  9  in.", " 3  ft.  10  in.",
                    " 14  ft. 9  in."},
        // R = 108.33334 ft, 4.0000305 in: the 5 % is taken off E (E x 0.95
        // would give 108.33333 ft, 3.9999390 in, shown as 3 in).
        BeamFigures{"4.104\r", " 4.104  MHZ.", " 57  ft.  0  in.", " 28  ft.  6  in.",
                    " 108  ft. 4  in."},
        // The slash ends the number: 14 MHz.
        BeamFigures{"14/2\r", " 14  MHZ.", " 16  ft.  8  in.", " 8  ft.  4  in.",
                    " 31  ft. 9  in."}));

TEST_F(WireBeamTest, FigureLabelsAndTheDirectorLineOneBlankShorter) {
    EXPECT_EQ(run_beam("14.2\r"), Outcome::script_ended);
    expect_marks({{17, 10, "THE LENGTH OF LEG-A IS ------------------>  16  ft.  5  in."},
                  {18, 10, "THE LENGTH OF LEG-B IS ------------------>  16  ft.  5  in."},
                  {19, 10, "THE SPACEING BETWEEN ELEMENTS IS -------->  8  ft.  2  in."},
                  {20, 10, "THE LENGTH OF THE DIRECTOR IS ----------->  31  ft. 3  in."},
                  {15, 26, "DESIGN FREQUENCY IS  14.2  MHZ."}});
}

TEST_F(WireBeamTest, SketchOfTheBeamBetweenItsSpreaders) {
    EXPECT_EQ(run_beam("14.2\r"), Outcome::script_ended);

    const std::string spreader = glyph(Glyph::right_half_block);
    const std::string wire = glyph(Glyph::line_horizontal);
    const auto wires = [](int count) { return repeat_glyph(count, Glyph::line_horizontal); };
    const std::string side = glyph(Glyph::line_vertical);
    const std::string arrow = glyph(Glyph::up_arrow);
    const std::string edge = glyph(Glyph::double_horizontal);
    expect_frame(2, 78, 2, 22);
    expect_frame(5, 75, 14, 21);  // the figures' frame
    expect_marks({// The title, with its five leading blanks.
                  {3, 26, "     -=- HF WIRE BEAM -=-"},
                  // Director with its end insulators, between the ropes to
                  // the spreaders.
                  {4, 3, " " + spreader + wires(4) + "O" + wires(60) + "O" + wires(5) + spreader + " "},
                  {5, 9, arrow},
                  {5, 40, arrow},
                  {5, 70, arrow},
                  {6, 8, "ins."},
                  {6, 36, "director"},
                  {6, 69, "ins."},
                  // The spreaders, and the arrow to the left one's label.
                  {8, 4, spreader + " " + glyph(Glyph::left_arrow) + "spreader"},
                  {8, 76, spreader},
                  // Driven element: one rope each side, end insulators, legs
                  // with a gap before the centre insulator.
                  {10, 4, spreader + wire + "O" + wires(30) + " O-O-O" + wires(31) + "O" + wire + spreader},
                  // The measures of legs A and B.
                  {11, 6, side + wires(14) + " A " + wires(14) + side + "   " + side + wires(15) + " B " +
                              wires(13) + side},
                  {12, 6, arrow},
                  {12, 21, "LEG"},
                  {12, 40, arrow},
                  {12, 58, "LEG"},
                  {12, 74, arrow},
                  {13, 5, "ins"},
                  {13, 36, "feed point"},
                  {13, 73, "ins"},
                  // The again-question over the bottom edge.
                  {22, 28, edge + " USE IT AGAIN  Y or N " + edge}});
    for (int spreader_row = 4; spreader_row <= 10; ++spreader_row) {
        EXPECT_EQ(code(spreader_row, 4), code_of(Glyph::right_half_block)) << spreader_row;
        EXPECT_EQ(code(spreader_row, 76), code_of(Glyph::right_half_block)) << spreader_row;
    }
    EXPECT_EQ(foreground(10, 40), code_of(Colour::light_grey));
    EXPECT_EQ(background(10, 40), code_of(Colour::black));
    EXPECT_EQ(foreground(17, 53), code_of(Colour::light_grey));
    EXPECT_FALSE(screen().cursor_visible());
}

// Frequencies the prompt takes (1 to 1200 MHz) or refuses itself, but
// outside the beam's 3 to 30 MHz; each is followed by 14.2.
class BeamOutOfRangeTest : public WireBeamTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(BeamOutOfRangeTest, FrequencyIsAskedAgainWithoutMessageOrTone) {
    EXPECT_EQ(run_beam(GetParam() + "\r14.2\r"), Outcome::script_ended);
    expect_text(15, 46, " 14.2 ");
    EXPECT_EQ(figures(17).substr(0, 16), " 16  ft.  5  in.");
    EXPECT_TRUE(backend.tones().empty());
}

INSTANTIATE_TEST_SUITE_P(Values, BeamOutOfRangeTest,
                         ::testing::Values("2.99", "1", "30.01", "31", "1200", "0", ""));

TEST_F(WireBeamTest, FrequencyOutsideTheBeamRangeBringsThePromptBack) {
    EXPECT_EQ(run_beam("2.99\r"), Outcome::script_ended);
    EXPECT_TRUE(on_help_page());
    EXPECT_EQ(text(20, 55, 4), "2.99") << "the earlier text stays until typed over";
    EXPECT_EQ(code(22, 34), code_of(Glyph::double_horizontal)) << "no message";
    EXPECT_TRUE(backend.tones().empty());
    EXPECT_TRUE(waits_in_field(20, 55));
}

TEST_F(WireBeamTest, RefusedKeyShowsOutOfRangeAndStartsTheFieldAgain) {
    EXPECT_EQ(run_beam("1a"), Outcome::script_ended);
    expect_text(22, 34, " OUT OF RANGE ");
    EXPECT_EQ(tone_frequencies(), kRefusedTones);
    EXPECT_TRUE(waits_in_field(20, 55));
}

TEST_F(WireBeamTest, KeysBeforeARefusedKeyAreDropped) {
    EXPECT_EQ(run_beam("1a14.2\r"), Outcome::script_ended);
    expect_text(15, 46, " 14.2 ");
}

TEST_F(WireBeamTest, AgainQuestionAnswersOtherKeysWithTheWrongKeyTones) {
    EXPECT_EQ(run_beam("14.2\rx"), Outcome::script_ended);
    EXPECT_EQ(tone_frequencies(), kWrongKeyTones);
    expect_text(22, 29, " USE IT AGAIN  Y or N ");
    EXPECT_EQ(text(15, 46, 6), " 14.2 ") << "still on the result screen";
}

TEST_F(WireBeamTest, YStartsAnotherPassFromTheHelpPage) {
    EXPECT_EQ(run_beam("14.2\ry"), Outcome::script_ended);
    EXPECT_TRUE(on_help_page());
    EXPECT_TRUE(waits_in_field(20, 55));
}

TEST_F(WireBeamTest, YRunsAgainAndNReturns) {
    EXPECT_EQ(run_beam("14.2\rY30\rn"), Outcome::returned);
    EXPECT_EQ(text(15, 46, 4), " 30 ") << "the last pass's screen";
}

// Each typed frequency is left in design_frequency, whether the beam takes
// it or not.
struct LeftFrequency {
    std::string keys;
    float frequency;
};

void PrintTo(const LeftFrequency& left, std::ostream* out) {
    *out << ::testing::PrintToString(left.keys);
}

class BeamFrequencyTest : public WireBeamTest, public ::testing::WithParamInterface<LeftFrequency> {};

TEST_P(BeamFrequencyTest, LeavesTheTypedFrequency) {
    run_beam(GetParam().keys);
    EXPECT_EQ(design_frequency, GetParam().frequency);
}

INSTANTIATE_TEST_SUITE_P(Keys, BeamFrequencyTest,
                         ::testing::Values(LeftFrequency{"2.99\r", 2.99f},         // refused here
                                           LeftFrequency{"14.2\r", 14.2f},         // on the result
                                           LeftFrequency{"14.2\rY3.5\rN", 3.5f}));  // the last pass's

class WireBeamFromMenuTest : public ConsoleTest {};

TEST_F(WireBeamFromMenuTest, NReturnsToWireMenu) {
    ProgramVariables variables;
    backend.type("15");
    backend.type("14.2\r");
    backend.type("N");
    EXPECT_EQ(run([&] { run_program(variables); }), Outcome::script_ended);
    expect_text(5, 34, "- MAIN MENU  3 -");
    expect_text(16, 28, "5.) HF WIRE BEAM");
    EXPECT_EQ(variables.design_frequency, 14.2f);
}

}  // namespace
