// The half-wave dipole designer: its page and frequency field, the figures
// of its result screen, its range, its again-question and what it leaves in
// the program's variables.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "designers/wire/half_wave_dipole.h"
#include "shell/menus.h"
#include "support/console_fixture.h"

namespace {

// Each test queues its keys first, then runs the designer until the keys run out
// (Outcome::script_ended) or N leaves it (Outcome::returned), and reads the screen that remains.
class DipoleTest : public ConsoleTest {
protected:
    // 7.5 differs from the zero a new ProgramVariables holds and from every frequency typed below,
    // so a write by the designer would show.
    DipoleTest() { design_frequency = 7.5f; }

    Outcome run_dipole(std::string_view keys) {
        backend.type(keys);
        return run([&] { design_half_wave_dipole(variables); });
    }
    // Thirteen characters: eight places for the number and five for " mhz.", so 14.2 has two
    // blanks before it.
    std::string shown_frequency() const { return text(15, 46, 13); }

    // What the menus hold; the dipole must leave it alone.
    ProgramVariables variables;
    // Must stay below variables: members are initialised in declaration order, and this one refers
    // into that object.
    float& design_frequency = variables.design_frequency;
};

TEST_F(DipoleTest, HelpPageWithPromptAndFieldMarkers) {
    EXPECT_EQ(run_dipole(""), Outcome::script_ended);

    expect_frame(2, 78, 2, 22);
    expect_text(3, 28, "- HALF WAVE DIPOLE ANTENNA -");
    expect_text(5, 5, "This antenna can be utilized in many forms, it need not be constructed ");
    // Row 5 is checked in full above, and row 11 is left out because it is the blank line between
    // the paragraphs.
    for (int line_row : {6, 7, 8, 9, 10, 12, 13, 14}) {
        EXPECT_EQ(code(line_row, 4), ' ') << "row " << line_row;
        EXPECT_NE(code(line_row, 5), ' ') << "row " << line_row << " has text from column 5";
        EXPECT_EQ(code(line_row, 78), code_of(Glyph::double_vertical))
            << "row " << line_row << " stays inside the frame";
    }
    EXPECT_EQ(row(11), row(4)) << "row 11 holds only the frame sides";
    expect_frame(8, 72, 16, 20);
    expect_text(18, 20, "ENTER FREQUENCY IN MHZ. ->  ");
    EXPECT_EQ(text(18, 50, 9), with_markers("<<<<<<<<<"));
    // The nine markers fill columns 50 to 58, so a blank in column 59 shows that the field ends
    // there.
    EXPECT_EQ(code(18, 59), ' ');
    EXPECT_TRUE(waits_in_field(18, 50));
    EXPECT_EQ(foreground(18, 50), code_of(Colour::light_grey));
}

struct DipoleFigures {
    std::string keys;
    std::string frequency;    // row 15, column 46
    std::string leg_feet;     // rows 17 and 19, column 20
    std::string leg_inches;   // rows 17 and 19, column 28
    std::string total_feet;   // row 19, column 50
    std::string total_inches; // row 19, column 62
};

// GoogleTest finds this by argument-dependent lookup, so it has to share the struct's namespace.
// PrintToString escapes the "\r" in the keys, which keeps failure messages readable.
void PrintTo(const DipoleFigures& figures, std::ostream* out) {
    *out << ::testing::PrintToString(figures.keys);
}

// WithParamInterface is used instead of TestWithParam because ConsoleTest already brings in
// ::testing::Test, which must not be inherited twice.
class DipoleFiguresTest : public DipoleTest, public ::testing::WithParamInterface<DipoleFigures> {};

// Both legs are compared with one expected figure, since each is half the total. At 14.2 MHz the
// total's .957748 ft times 12 is 11.49, shown as 11.5, and a leg's .478874 ft gives 5.75, shown as
// 5.7 because it lies just below the half.
TEST_P(DipoleFiguresTest, PanelShowsLegsAndTotalInFeetAndInches) {
    const DipoleFigures& expected = GetParam();
    EXPECT_EQ(run_dipole(expected.keys), Outcome::script_ended) << "waits at the again-question";

    EXPECT_EQ(shown_frequency(), expected.frequency);
    EXPECT_EQ(text(17, 20, 7), expected.leg_feet);
    EXPECT_EQ(text(17, 28, 8), expected.leg_inches);
    EXPECT_EQ(text(19, 20, 7), expected.leg_feet);
    EXPECT_EQ(text(19, 28, 8), expected.leg_inches);
    EXPECT_EQ(text(19, 50, 7), expected.total_feet);
    EXPECT_EQ(text(19, 62, 8), expected.total_inches);
}

// Figures worked out from 468 / F rounded to float, half of it rounded to
// float, and the fraction of a foot times 12.
INSTANTIATE_TEST_SUITE_P(
    Frequencies, DipoleFiguresTest,
    ::testing::Values(
        // The lowest frequency: 468 ft exactly.
        DipoleFigures{"1\r", "   1.000 mhz.", "234 ft.", " 0.0 in.", "468 ft.", " 0.0 in."},
        // 32.957748 ft and 16.478874 ft.
        DipoleFigures{"14.2\r", "  14.200 mhz.", " 16 ft.", " 5.7 in.", " 32 ft.", "11.5 in."},
        // The highest frequency: 0.234 ft, all of it inches.
        DipoleFigures{"2000\r", "2000.000 mhz.", "  0 ft.", " 1.4 in.", "  0 ft.", " 2.8 in."},
        // 389.99997 ft: the inches show 12.0 and nothing is carried into the feet.
        DipoleFigures{"1.2\r", "   1.200 mhz.", "194 ft.", "12.0 in.", "389 ft.", "12.0 in."},
        // The slash is allowed in the field and ends the number: 14 MHz.
        DipoleFigures{"14/2\r", "  14.000 mhz.", " 16 ft.", " 8.6 in.", " 33 ft.", " 5.1 in."}));

TEST_F(DipoleTest, ResultScreenHasSketchTitleAndAgainQuestion) {
    run_dipole("14.2\r");
    expect_text(3, 28, "-=- HALF WAVE DIPOLE -=-");
    expect_text(10, 38, "O-O-O");
    EXPECT_EQ(code(9, 40), code_of(Glyph::down_arrow));
    expect_text(11, 21, " A ");
    expect_text(11, 58, " B ");
    expect_text(17, 52, "- TOTAL LENGTH -");
    expect_text(22, 29, " USE IT AGAIN  Y  OR  N ");
    // The question is 24 characters long and fills columns 29 to 52, so columns 28 and 53 are its
    // direct neighbours on the frame's bottom edge.
    EXPECT_EQ(code(22, 28), code_of(Glyph::double_horizontal)) << "the frame edge stays beside the question";
    EXPECT_EQ(code(22, 53), code_of(Glyph::double_horizontal));
    EXPECT_FALSE(screen().cursor_visible());
}

// Values the field reads as outside 1 to 2000 MHz, each followed by 14.2.
class DipoleOutOfRangeTest : public DipoleTest, public ::testing::WithParamInterface<std::string> {};

// Had the first value been accepted, the following 14.2 would have reached the again-question as
// wrong keys and sounded tones. The shown frequency and the silence together prove the second
// reading.
TEST_P(DipoleOutOfRangeTest, IsReadAgainWithoutMessageOrTone) {
    EXPECT_EQ(run_dipole(GetParam() + "\r14.2\r"), Outcome::script_ended);
    EXPECT_EQ(shown_frequency(), "  14.200 mhz.");
    EXPECT_TRUE(backend.tones().empty());
}

INSTANTIATE_TEST_SUITE_P(Values, DipoleOutOfRangeTest,
                         ::testing::Values("0", "0.99", "2000.01", "3000", "", ".", "/"));

// 3000 is out of range, so the field starts over at column 50 without being cleared. The 7
// replaces only the 3, giving 7000, and five of the nine markers remain.
TEST_F(DipoleTest, FieldIsReadAgainFromItsStartLeavingTheEarlierText) {
    EXPECT_EQ(run_dipole("3000\r7"), Outcome::script_ended);
    EXPECT_EQ(text(3, 28, 28), "- HALF WAVE DIPOLE ANTENNA -") << "still the help page";
    expect_text(18, 50, "7000");
    EXPECT_EQ(text(18, 54, 5), with_markers("<<<<<"));
    EXPECT_EQ(text(23, 20, 40), std::string(40, ' ')) << "no message";
    EXPECT_TRUE(backend.tones().empty());
}

TEST_F(DipoleTest, RefusedKeyShowsNumbersOnlyAndStartsTheFieldAgain) {
    EXPECT_EQ(run_dipole("1a"), Outcome::script_ended);
    expect_text(23, 33, "< NUMBERS ONLY >");
    EXPECT_EQ(tone_frequencies(), kRefusedTones);
    EXPECT_TRUE(waits_in_field(18, 50));
}

// If the 1 were kept, the field would hold 114.2, which is also in range, and the screen would
// show 114.200 instead.
TEST_F(DipoleTest, KeysBeforeARefusedKeyAreDropped) {
    EXPECT_EQ(run_dipole("1a14.2\r"), Outcome::script_ended);
    EXPECT_EQ(shown_frequency(), "  14.200 mhz.");
}

TEST_F(DipoleTest, AgainQuestionAnswersOtherKeysWithTheWrongKeyTones) {
    EXPECT_EQ(run_dipole("14.2\rx"), Outcome::script_ended);
    EXPECT_EQ(tone_frequencies(), kWrongKeyTones);
    expect_text(22, 29, " USE IT AGAIN  Y  OR  N ");
    EXPECT_EQ(shown_frequency(), "  14.200 mhz.") << "still on the result screen";
}

TEST_F(DipoleTest, YStartsAnotherPassWithAFreshField) {
    EXPECT_EQ(run_dipole("3000\r14.2\ry"), Outcome::script_ended);
    expect_text(3, 28, "- HALF WAVE DIPOLE ANTENNA -");
    EXPECT_EQ(text(18, 50, 9), with_markers("<<<<<<<<<"));
}

// Upper-case Y and lower-case n are typed here, the opposite cases to the y and N of the
// neighbouring tests.
TEST_F(DipoleTest, YRunsAgainAndNReturns) {
    EXPECT_EQ(run_dipole("14.2\rY7\rn"), Outcome::returned);
    EXPECT_EQ(shown_frequency(), "   7.000 mhz.");
}

TEST_F(DipoleTest, KeepsItsFrequencyToItself) {
    EXPECT_EQ(run_dipole("14.2\rY3.5\rN"), Outcome::returned);
    EXPECT_EQ(design_frequency, 7.5f);
}

// Built on ConsoleTest directly, because the last check needs variables that still hold their
// initial zero, not the 7.5 set by DipoleTest.
class DipoleFromMenuTest : public ConsoleTest {};

TEST_F(DipoleFromMenuTest, NReturnsToWireMenu) {
    ProgramVariables variables;
    // The first 1 opens the wire menu and the second picks its dipole entry. Menu choices take no
    // Enter.
    backend.type("11");
    backend.type("14.2\r");
    backend.type("N");
    EXPECT_EQ(run([&] { run_program(variables); }), Outcome::script_ended);
    expect_text(5, 34, "- MAIN MENU  3 -");
    expect_text(8, 28, "1.) DIPOLE ANTENNA");
    EXPECT_EQ(variables.design_frequency, 0.0f);
}

}  // namespace
