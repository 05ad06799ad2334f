// The vertical designer: its help page, the type and frequency fields and
// how they loop, the figures and sketch of its result screen, the coil
// question after a five-eighths wave, the again-question, and what it leaves
// in the program's variables.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/glyphs.h"
#include "console/palette.h"
#include "designers/vertical/vertical.h"
#include "shell/menus.h"
#include "support/console_fixture.h"

namespace {

// Plays typed keys into the vertical designer, then compares the character screen, the tones and
// the program's variables with what is expected. A run through run_vertical begins at the help
// page, so its keys start with the answer to that page and go on with the type, the frequency and
// the later questions. Outcome::script_ended means the designer was still asking when the keys ran
// out, Outcome::returned that it handed control back. Parameterised fixtures built on VerticalTest
// repeat one path over many inputs, and the last fixture enters through the main menu.
const std::string kCoilQuestion = "--THE FEED POINT NEEDS A COIL DO YOU WANT THE DESIGN  Y or N--";
const std::string kAgainQuestion =
    "        DO YOU WANT TO USE THE PROGRAM AGAIN  Y  or  N        ";
const std::string kTypeLabel = "ENTER 1 FOR 1/4 WAVE OR 2 FOR 5/8 WAVE ----> 1  or  2 ";
const std::string kFrequencyLabel = "ENTER DESIGN FREQUENCY IN MEGHERTZ ----> ";
constexpr int kMarker = code_of(Glyph::left_triangle);

// A test may call run_vertical several times. Each call starts again at the help page, so the
// whole key sequence is repeated to reach a later screen, while the variables keep what the
// earlier call left in them.
class VerticalTest : public ConsoleTest {
protected:
    // Starts from the menu's call: "Y" on the help page is part of the keys.
    Outcome run_vertical(std::string_view keys) {
        backend.type(keys);
        return run([&] { design_vertical(variables); });
    }
    // Text of the figure panel's row from column 30, trailing blanks cut.
    std::string panel(int row) const { return trimmed_text(row, 30, 44); }
    bool waits_at_type_field() const { return waits_in_field(10, 66); }
    bool on_input_screen() const { return text(10, 10, 54) == kTypeLabel; }

    // 7.5 is typed in no test of this fixture, so a frequency that leaked out of the designer
    // would show as a change.
    VerticalTest() { design_frequency = 7.5f; }

    // What the menus hold; the vertical must leave it alone.
    ProgramVariables variables;
    float& design_frequency = variables.design_frequency;
};

TEST_F(VerticalTest, HelpPageAndItsQuestion) {
    EXPECT_EQ(run_vertical(""), Outcome::script_ended);

    expect_frame(2, 78, 2, 22);
    expect_text(3, 32, "VERTICAL ANTENNA");
    expect_text(5, 8, "This program will let you design vertical antennas for 160 meters,");
    expect_text(20, 27, "WANT TO TRY ONE  Y  or  N");
    for (int line = 5; line <= 17; ++line) {
        EXPECT_EQ(text(line, 3, 5), "     ") << "the page lines start in column 8, row " << line;
        EXPECT_EQ(code(line, 78), code_of(Glyph::double_vertical))
            << "no page line reaches the frame, row " << line;
        // Row 14 is a gap in the text, so it is exempt here; the comparison with row 4 below
        // covers it.
        if (line != 14) {
            EXPECT_NE(code(line, 8), ' ') << "row " << line;
        }
    }
    EXPECT_EQ(row(14), row(4)) << "row 14 holds only the frame sides";
    EXPECT_EQ(row(18), row(4));
    EXPECT_FALSE(screen().cursor_visible());
}

TEST_F(VerticalTest, NOnTheHelpPageReturns) {
    EXPECT_EQ(run_vertical("N"), Outcome::returned);
    EXPECT_TRUE(backend.script_finished());
}

TEST_F(VerticalTest, InputScreenWithItsMarkers) {
    EXPECT_EQ(run_vertical("y"), Outcome::script_ended);

    expect_frame(2, 78, 2, 22);
    EXPECT_EQ(text(3, 32, 16), std::string(16, ' ')) << "a cleared screen";
    EXPECT_TRUE(on_input_screen());
    expect_text(10, 64, "  ");
    EXPECT_EQ(code(10, 66), kMarker);
    EXPECT_EQ(text(14, 22, 41), kFrequencyLabel);
    // Seven markers stand for a field that takes six characters; the seventh cell keeps its marker
    // when the field is full. Columns 65 and 73 must be blank, so the row of markers has exactly
    // this width.
    for (int column = 66; column <= 72; ++column) EXPECT_EQ(code(14, column), kMarker) << column;
    EXPECT_EQ(code(14, 65), ' ');
    EXPECT_EQ(code(14, 73), ' ');
    EXPECT_TRUE(waits_at_type_field());
}

// One design: the keys after "Y" on the help page and what the result shows.
struct VerticalFigures {
    std::string keys;
    std::string title;      // row 2 from column 17
    std::string height;     // row 6 from column 30
    std::string radial;     // row 8 from column 30
    std::string frequency;  // row 10 from column 30
};

// Names a case by its keys in failure messages.
void PrintTo(const VerticalFigures& figures, std::ostream* out) {
    // A raw carriage return would garble the line in the test log, so it is spelt out: the keys of
    // a 14.2 MHz quarter wave print as 1<Enter>14.2<Enter>.
    for (const char key : figures.keys) {
        *out << (key == '\r' ? std::string("<Enter>") : std::string(1, key));
    }
}

class VerticalFiguresTest : public VerticalTest,
                            public ::testing::WithParamInterface<VerticalFigures> {};

TEST_P(VerticalFiguresTest, PanelShowsWholeFeetAndWholeInches) {
    const VerticalFigures& expected = GetParam();
    EXPECT_EQ(run_vertical("Y" + expected.keys), Outcome::script_ended)
        << "waits at the coil or again-question";

    EXPECT_EQ(text(2, 17, static_cast<int>(expected.title.size())), expected.title);
    EXPECT_EQ(panel(6), expected.height);
    EXPECT_EQ(panel(8), expected.radial);
    EXPECT_EQ(panel(10), expected.frequency);
}

// This title has 46 characters, the five-eighths one 49. From column 17 they end in columns 62 and
// 65, which is why the tests read these widths and look for remains from column 63.
const std::string kQuarter = "HERE IS THE DESIGN FOR A QUARTER WAVE VERTICAL";
const std::string kFiveEighth = "HERE IS THE DESIGN FOR A FIVE EIGHT WAVE VERTICAL";

// Heights are 234 / F (quarter) and 585 / F (five-eighths) rounded to float,
// radials that float height divided by 2 or 3.25 and rounded to float, the
// fraction of a foot times 12 cut to whole inches.
INSTANTIATE_TEST_SUITE_P(
    Designs, VerticalFiguresTest,
    ::testing::Values(
        // The lowest frequency: whole feet, no inches.
        VerticalFigures{"1\r1\r", kQuarter, "VERTICAL ANTENNA HEIGHT -->  234  ft  0  in",
                        "LENGTH OF RADIAL --------->  117  ft  0  in",
                        "DESIGN FREQUENCY --------->  1  mhz"},
        VerticalFigures{"2\r1\r", kFiveEighth, "VERTICAL ANTENNA HEIGHT -->  585  ft  0  in",
                        "LENGTH OF RADIAL --------->  180  ft  0  in",
                        "DESIGN FREQUENCY --------->  1  mhz"},
        // 16.478874 ft: 5.746 inches cut to 5; 8.239437 ft: 2.87 inches.
        VerticalFigures{"1\r14.2\r", kQuarter, "VERTICAL ANTENNA HEIGHT -->  16  ft  5  in",
                        "LENGTH OF RADIAL --------->  8  ft  2  in",
                        "DESIGN FREQUENCY --------->  14.2  mhz"},
        // 41.197186 ft: 2.37 inches; 12.676057 ft: 8.11 inches.
        VerticalFigures{"2\r14.2\r", kFiveEighth, "VERTICAL ANTENNA HEIGHT -->  41  ft  2  in",
                        "LENGTH OF RADIAL --------->  12  ft  8  in",
                        "DESIGN FREQUENCY --------->  14.2  mhz"},
        // The highest frequency: 7.8000002 ft (9.6 in), 3.9000001 ft (10.8 in).
        VerticalFigures{"1\r30\r", kQuarter, "VERTICAL ANTENNA HEIGHT -->  7  ft  9  in",
                        "LENGTH OF RADIAL --------->  3  ft  10  in",
                        "DESIGN FREQUENCY --------->  30  mhz"},
        // 19.5 ft and 6 ft exactly.
        VerticalFigures{"2\r30\r", kFiveEighth, "VERTICAL ANTENNA HEIGHT -->  19  ft  6  in",
                        "LENGTH OF RADIAL --------->  6  ft  0  in",
                        "DESIGN FREQUENCY --------->  30  mhz"},
        // 1.2 MHz is held as 1.2000000477: the height 487.49997 ft, and the
        // radial is that stored height / 3.25 = 149.99998 ft, so 149 ft 11 in
        // (180 / F would have rounded to 150 ft 0 in).
        VerticalFigures{"2\r1.2\r", kFiveEighth, "VERTICAL ANTENNA HEIGHT -->  487  ft  5  in",
                        "LENGTH OF RADIAL --------->  149  ft  11  in",
                        "DESIGN FREQUENCY --------->  1.2  mhz"},
        // 194.99998 ft and 97.49999 ft: 11.9998 and 5.9999 inches cut down.
        VerticalFigures{"1\r1.2\r", kQuarter, "VERTICAL ANTENNA HEIGHT -->  194  ft  11  in",
                        "LENGTH OF RADIAL --------->  97  ft  5  in",
                        "DESIGN FREQUENCY --------->  1.2  mhz"},
        // The slash is allowed and ends the number: 1/4 reads as 1 MHz.
        VerticalFigures{"1\r1/4\r", kQuarter, "VERTICAL ANTENNA HEIGHT -->  234  ft  0  in",
                        "LENGTH OF RADIAL --------->  117  ft  0  in",
                        "DESIGN FREQUENCY --------->  1  mhz"}));

// The sketch is checked cell by cell, together with blank neighbours at the ends of its strokes,
// so a stroke drawn one cell too long fails just as one too short does.
TEST_F(VerticalTest, ResultScreenFramesAndSketch) {
    EXPECT_EQ(run_vertical("Y1\r14.2\r"), Outcome::script_ended);

    // Outer frame from row 1 to 23, figure frame 28..74 by 4..12.
    expect_frame(2, 78, 1, 23);
    expect_frame(28, 74, 4, 12);

    // Radiator on its base insulator.
    for (int line = 4; line <= 18; ++line) {
        EXPECT_EQ(code(line, 20), code_of(Glyph::left_half_block)) << line;
    }
    EXPECT_EQ(code(3, 20), ' ');
    EXPECT_EQ(code(19, 20), code_of(Glyph::light_shade));
    EXPECT_EQ(code(18, 21), code_of(Glyph::left_arrow));
    expect_text(18, 22, "feed pt.");
    expect_text(19, 9, "insulator ");
    EXPECT_EQ(code(19, 19), code_of(Glyph::right_arrow));

    // Ground: the radials' line, the rod and their crossing.
    for (int column = 29; column <= 43; ++column) {
        EXPECT_EQ(code(16, column), column == 36 ? 'X' : code_of(Glyph::line_horizontal))
            << column;
    }
    EXPECT_EQ(code(16, 28), ' ');
    EXPECT_EQ(code(16, 44), ' ');
    for (int line = 14; line <= 18; ++line) {
        if (line != 16) {
            EXPECT_EQ(code(line, 36), code_of(Glyph::line_vertical)) << line;
        }
    }
    EXPECT_EQ(code(13, 36), ' ');
    EXPECT_EQ(code(17, 37), code_of(Glyph::up_arrow));
    expect_text(17, 38, "coax shield and 6ft ground");
    expect_text(18, 38, "rod attach radials here.");
    expect_text(19, 38, "set within 1ft of antenna");
    expect_text(20, 38, "minimum of 4 radials");

    // Height mark beside the radiator.
    EXPECT_EQ(code(4, 18), code_of(Glyph::up_arrow));
    EXPECT_EQ(code(5, 18), code_of(Glyph::line_vertical));
    // The words run downwards, one character a row, so the twelve cells of rows 6 to 17 are joined
    // before comparing. With its arrows in rows 4 and 18 the mark spans the same rows as the
    // radiator.
    std::string mark;
    for (int line = 6; line <= 17; ++line) mark += text(line, 18, 1);
    EXPECT_EQ(mark, "vertical ant");
    EXPECT_EQ(code(18, 18), code_of(Glyph::down_arrow));

    // Everything in light grey on black.
    EXPECT_EQ(foreground(2, 17), code_of(Colour::light_grey));
    EXPECT_EQ(background(2, 17), code_of(Colour::black));
    EXPECT_EQ(foreground(10, 20), code_of(Colour::light_grey));
}

TEST_F(VerticalTest, QuarterWaveAsksAgainWithoutTheCoilQuestion) {
    EXPECT_EQ(run_vertical("Y1\r14.2\r"), Outcome::script_ended);
    // 6 + 62 + 7 = 75 cells cover everything between the frame sides in columns 2 and 78, so no
    // part of a coil question can remain unnoticed.
    EXPECT_EQ(text(22, 3, 75), std::string(6, ' ') + kAgainQuestion + std::string(7, ' '));
    EXPECT_FALSE(screen().cursor_visible());
}

TEST_F(VerticalTest, FiveEighthWaveOffersTheCoil) {
    EXPECT_EQ(run_vertical("Y2\r14.2\r"), Outcome::script_ended);
    EXPECT_EQ(text(22, 8, 62), kCoilQuestion);
    expect_text(22, 3, "     ");
    EXPECT_EQ(text(22, 70, 8), std::string(8, ' '));
}

TEST_F(VerticalTest, AgainQuestionAfterDecliningTheCoilLeavesItsFirstDash) {
    EXPECT_EQ(run_vertical("Y2\r14.2\rN"), Outcome::script_ended);
    // The coil question fills columns 8 to 69. The again-question starts in column 9 and its
    // trailing blanks run to column 70, so the last dash is covered and the first one is not.
    EXPECT_EQ(text(22, 8, 63), "-" + kAgainQuestion);
    EXPECT_EQ(text(2, 17, 49), kFiveEighth) << "still the result screen";
}

TEST_F(VerticalTest, WrongKeyAtTheCoilQuestionOnlySoundsTheWrongKeyPattern) {
    EXPECT_EQ(run_vertical("Y2\r14.2\rx"), Outcome::script_ended);
    EXPECT_EQ(tone_frequencies(), kWrongKeyTones);
    EXPECT_EQ(text(22, 8, 62), kCoilQuestion);
}

TEST_F(VerticalTest, CoilScreenGetsTheVerticalsFrequency) {
    EXPECT_EQ(run_vertical("Y2\r14.2\rY"), Outcome::script_ended);
    expect_text(4, 16, "FEED POINT COIL INFORMATION FOR 5/8 WAVE VERTICAL");
    expect_text(17, 6, "For the design frequency  14.2  mhz.");
    expect_text(10, 32, "|<------ 10 ----->|");
}

// The first Y after the frequency accepts the coil, the second answers the coil screen's own
// question. Going on skips both the again-question and the help page: the next key is already the
// type.
TEST_F(VerticalTest, GoingOnFromTheCoilScreenGivesANewInputScreen) {
    EXPECT_EQ(run_vertical("Y2\r14.2\rYY"), Outcome::script_ended);
    EXPECT_TRUE(on_input_screen());
    EXPECT_EQ(code(10, 66), kMarker) << "a fresh type marker";
    EXPECT_EQ(code(14, 66), kMarker);
    EXPECT_TRUE(waits_at_type_field());

    EXPECT_EQ(run_vertical("Y2\r14.2\rYY1\r7.9\r"), Outcome::script_ended);
    EXPECT_EQ(text(2, 17, 46), kQuarter);
    EXPECT_EQ(panel(6), "VERTICAL ANTENNA HEIGHT -->  29  ft  7  in");
    EXPECT_EQ(panel(8), "LENGTH OF RADIAL --------->  14  ft  9  in");
}

// N on the coil screen leaves the designer at once, without the again-question; the coil screen's
// own question still standing in row 23 is the sign of it.
TEST_F(VerticalTest, LeavingFromTheCoilScreenReturns) {
    EXPECT_EQ(run_vertical("Y2\r14.2\rYN"), Outcome::returned);
    EXPECT_TRUE(backend.script_finished());
    EXPECT_EQ(text(23, 27, 31), "CONTINUE WITH PROGRAM  Y  or  N") << "nothing drawn after it";
}

TEST_F(VerticalTest, AgainYGivesANewInputScreenAndNReturns) {
    EXPECT_EQ(run_vertical("Y1\r14.2\ry"), Outcome::script_ended);
    EXPECT_TRUE(on_input_screen());
    EXPECT_TRUE(waits_at_type_field());

    // The last two keys answer different questions: N declines the coil, n the again-question. The
    // result screen is not cleared on return, so the second design's figures can still be read.
    EXPECT_EQ(run_vertical("Y1\r14.2\ry2\r7.9\rNn"), Outcome::returned);
    EXPECT_EQ(text(2, 17, 49), kFiveEighth);
    // 74.050629 ft (0.6 in) and 22.784809 ft (9.4 in).
    EXPECT_EQ(panel(6), "VERTICAL ANTENNA HEIGHT -->  74  ft  0  in");
    EXPECT_EQ(panel(8), "LENGTH OF RADIAL --------->  22  ft  9  in");
    EXPECT_EQ(panel(10), "DESIGN FREQUENCY --------->  7.9  mhz");
}

// A five-eighths design comes first, so that its title, divisor or coil question would show if it
// survived into the quarter wave that follows.
TEST_F(VerticalTest, TypeWordAndCoilQuestionFollowTheNewType) {
    EXPECT_EQ(run_vertical("Y2\r14.2\rNY1\r14.2\r"), Outcome::script_ended);
    EXPECT_EQ(text(2, 17, 46), kQuarter);
    EXPECT_EQ(text(2, 63, 4), "    ") << "nothing of the longer type word is left";
    // 16.478874 / 2 is 8.239 ft. With the divisor 3.25 kept from the first design it would be 5.07
    // ft, and the row would read 5 ft 0 in.
    EXPECT_EQ(panel(8), "LENGTH OF RADIAL --------->  8  ft  2  in") << "divisor 2 again";
    EXPECT_EQ(text(22, 3, 75), std::string(6, ' ') + kAgainQuestion + std::string(7, ' '));
}

// Covers both ways out, N at the again-question and N on the coil screen, because the coil screen
// is given the frequency too and must not pass it on to the caller.
TEST_F(VerticalTest, KeepsItsFrequencyToItself) {
    EXPECT_EQ(run_vertical("Y1\r14.2\rY2\r3.5\rNN"), Outcome::returned);
    EXPECT_EQ(design_frequency, 7.5f);
    EXPECT_EQ(run_vertical("Y2\r14.2\rYN"), Outcome::returned);
    EXPECT_EQ(design_frequency, 7.5f);
}

// Frequencies the field reads as outside 1 to 30 MHz.
class VerticalOutOfRangeTest : public VerticalTest,
                               public ::testing::WithParamInterface<std::string> {};

TEST_P(VerticalOutOfRangeTest, SendsBothFieldsBackWithoutMessageOrTone) {
    // The first answer asks for a five-eighths wave; after the refused
    // frequency the type is asked again, and the quarter wave is designed.
    EXPECT_EQ(run_vertical("Y2\r" + GetParam() + "\r1\r14.2\r"), Outcome::script_ended);
    // Were only the frequency asked again, the 1 would be read as 1 MHz and a five-eighths wave
    // 585 ft high would come out. The quarter wave of 16 ft 5 in shows that both answers were
    // taken anew.
    EXPECT_EQ(text(2, 17, 46), kQuarter);
    EXPECT_EQ(panel(6), "VERTICAL ANTENNA HEIGHT -->  16  ft  5  in");
    EXPECT_TRUE(backend.tones().empty());
}

// The first three lie just beyond the limits, and 30.001 uses all six characters of the field. An
// empty answer and entries without a digit are turned down like 0, silently, and not as wrong
// keys.
INSTANTIATE_TEST_SUITE_P(Values, VerticalOutOfRangeTest,
                         ::testing::Values("30.5", "30.001", "0.99", "0", "", ".", "/", " "));

TEST_F(VerticalTest, RefusedFrequencyLeavesTheInputScreenAsItIs) {
    EXPECT_EQ(run_vertical("Y2\r30.5\r"), Outcome::script_ended);
    EXPECT_TRUE(waits_at_type_field()) << "back at the type field";
    EXPECT_TRUE(on_input_screen());
    EXPECT_EQ(text(10, 66, 1), "2") << "the earlier answer stays visible";
    expect_text(14, 66, "30.5");
    EXPECT_EQ(code(14, 70), kMarker);
    // Row 22 is the bottom edge of the input screen's frame, where the fields write their error
    // texts; an unbroken line means that none was written.
    EXPECT_EQ(text(22, 3, 75), repeat_glyph(75, Glyph::double_horizontal))
        << "no message on the bottom edge";
    EXPECT_TRUE(backend.tones().empty());

    EXPECT_EQ(run_vertical("Y2\r30.5\r1\r7"), Outcome::script_ended);
    expect_text(10, 66, "1");
    // The 7 covers just the 3 of 30.5, and the other cells go on showing the old answer. Enter is
    // not pressed, so this says nothing about the number that would be read.
    EXPECT_EQ(text(14, 66, 4), "70.5") << "typed over from the field's start";
}

// Type answers that select no type: asked again, with no tone.
class VerticalEmptyTypeTest : public VerticalTest,
                              public ::testing::WithParamInterface<std::string> {};

TEST_P(VerticalEmptyTypeTest, IsAskedAgainBeforeTheFrequency) {
    EXPECT_EQ(run_vertical("Y" + GetParam()), Outcome::script_ended);
    EXPECT_TRUE(waits_at_type_field());
    EXPECT_TRUE(backend.tones().empty());

    EXPECT_EQ(run_vertical("Y" + GetParam() + "2\r14.2\r"), Outcome::script_ended);
    EXPECT_EQ(text(2, 17, 49), kFiveEighth);
    EXPECT_EQ(panel(6), "VERTICAL ANTENNA HEIGHT -->  41  ft  2  in");
    EXPECT_EQ(panel(8), "LENGTH OF RADIAL --------->  12  ft  8  in");
}

// The type of the finished design must not serve as a default: if it did, Enter alone would lead
// on to the frequency field in row 14.
TEST_P(VerticalEmptyTypeTest, IsAskedAgainOnALaterDesignToo) {
    EXPECT_EQ(run_vertical("Y1\r14.2\rY" + GetParam()), Outcome::script_ended);
    EXPECT_TRUE(on_input_screen());
    EXPECT_TRUE(waits_at_type_field());
}

// After 31 is refused the type field still shows the 2 typed before. That 2 is only on display and
// does not count as the answer when nothing new is chosen.
TEST_P(VerticalEmptyTypeTest, IsAskedAgainAfterARefusedFrequency) {
    EXPECT_EQ(run_vertical("Y2\r31\r" + GetParam()), Outcome::script_ended);
    EXPECT_TRUE(waits_at_type_field());
}

INSTANTIATE_TEST_SUITE_P(Answers, VerticalEmptyTypeTest, ::testing::Values("\r", " \r"));

TEST_F(VerticalTest, RefusedTypeKeyShowsItsErrorText) {
    EXPECT_EQ(run_vertical("Y3"), Outcome::script_ended);
    // The text's ten characters fill columns 35 to 44. The edge glyphs in 34 and 45 show that it
    // replaces no more of the frame than its own length.
    expect_text(22, 35, " 1  or  2 ");
    EXPECT_EQ(code(22, 34), code_of(Glyph::double_horizontal));
    EXPECT_EQ(code(22, 45), code_of(Glyph::double_horizontal));
    EXPECT_EQ(tone_frequencies(), kRefusedTones);
    EXPECT_TRUE(waits_at_type_field());
}

TEST_F(VerticalTest, RefusedFrequencyKeyShowsItsErrorText) {
    EXPECT_EQ(run_vertical("Y1\r14a"), Outcome::script_ended);
    expect_text(22, 25, " 160 METERS TO 10 METERS ONLY ");
    EXPECT_EQ(code(22, 24), code_of(Glyph::double_horizontal));
    EXPECT_EQ(code(22, 55), code_of(Glyph::double_horizontal));
    EXPECT_EQ(tone_frequencies(), kRefusedTones);
    EXPECT_TRUE(waits_in_field(14, 66));

    // Had the 14 survived, the field would hold 143.5 and the frequency would be out of range. The
    // 3.5 shows that a refused key empties the field.
    EXPECT_EQ(run_vertical("Y1\r14a3.5\r"), Outcome::script_ended);
    EXPECT_EQ(panel(10), "DESIGN FREQUENCY --------->  3.5  mhz") << "14 dropped by the refusal";
}

TEST_F(VerticalTest, TypeFieldTakesOneCharacter) {
    EXPECT_EQ(run_vertical("Y12"), Outcome::script_ended);
    // 2 is a valid type, but it comes when the only cell is taken: it is dropped with a single
    // tone of 600, and the 1 stays.
    EXPECT_EQ(tone_frequencies(), std::vector<int>{600});
    expect_text(10, 66, "1 ");
}

TEST_F(VerticalTest, FrequencyFieldTakesSixCharacters) {
    EXPECT_EQ(run_vertical("Y1\r14.2007"), Outcome::script_ended);
    EXPECT_EQ(tone_frequencies(), std::vector<int>{600});
    // The seventh character, 7, is dropped, so the last cell still shows its marker, written as <
    // in the expected string.
    EXPECT_EQ(text(14, 66, 7), with_markers("14.200<"));
}

// Runs the designer through run_program, so the key 4 comes before the designer's own keys. A
// designer that returns lands on a menu that waits for more keys, which is why each run here ends
// as script_ended.
class VerticalFromMenuTest : public ConsoleTest {
protected:
    bool on_main_menu() const { return text(5, 34, 14) == "- MAIN MENU - "; }
    ProgramVariables variables;
};

TEST_F(VerticalFromMenuTest, EntryFourRunsTheVerticalAndReturnsToMainMenu) {
    variables.design_frequency = 3.5f;
    backend.type("4");
    EXPECT_EQ(run([&] { run_program(variables); }), Outcome::script_ended);
    expect_text(3, 32, "VERTICAL ANTENNA");

    backend.type("4Y2\r14.2\rNN");
    EXPECT_EQ(run([&] { run_program(variables); }), Outcome::script_ended);
    EXPECT_TRUE(on_main_menu());
    EXPECT_EQ(variables.design_frequency, 3.5f);
}

TEST_F(VerticalFromMenuTest, DecliningOnTheHelpPageReturnsToMainMenu) {
    backend.type("4n");
    EXPECT_EQ(run([&] { run_program(variables); }), Outcome::script_ended);
    EXPECT_TRUE(on_main_menu());
}

TEST_F(VerticalFromMenuTest, LeavingFromTheCoilScreenReturnsToMainMenu) {
    backend.type("4Y2\r14.2\rYN");
    EXPECT_EQ(run([&] { run_program(variables); }), Outcome::script_ended);
    EXPECT_TRUE(on_main_menu());
    // No frequency is set in this test, so 14.2 here would mean that the value typed for the
    // vertical had been written back on the way out.
    EXPECT_EQ(variables.design_frequency, 0.0f);
}

}  // namespace
