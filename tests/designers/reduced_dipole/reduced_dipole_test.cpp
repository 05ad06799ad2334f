// The reduced-size dipole designer: the introduction and its question, the
// frequency field and its silent refusals, the size, diameter and pitch
// lists and how their fields are read again, the figures and sketch of the
// plans screen, the again-question, and that the program's frequency is
// left alone.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "designers/reduced_dipole/reduced_dipole.h"
#include "support/console_fixture.h"

namespace {

// The 12 leading blanks are part of the prompt, as are the two at its end. Its 46 characters start
// in column 10 and so end in column 55, the first column of the input field. Writing the prompt
// again therefore blanks whatever stood in that column, which the refusal test relies on.
const std::string kFrequencyPrompt = "            Enter the Dipole Frequency (MHz)  ";

// Each test types a script of keys, lets the designer run until it returns or the keys run out,
// then reads the screen that is left. A script that stops at a question leaves that question's
// screen to be examined, so most tests expect script_ended and just those that answer No expect
// returned.
class ReducedDipoleTest : public ConsoleTest {
protected:
    // The keys are queued before the designer starts; the first one answers the introduction's
    // question and "\r" is Enter. The backend is not renewed here, so a test that runs the
    // designer more than once assigns a new ScriptedBackend before each run, or keys and tones of
    // the run before could carry over.
    Outcome run_designer(std::string_view keys) {
        backend.type(keys);
        return run([&] { design_reduced_dipole(variables); });
    }
    // The text from the column to the frame's inside edge (column 77),
    // trailing blanks cut.
    std::string inside(int row, int column) const { return trimmed_text(row, column, 78 - column); }
    // Row of the size box from column 6 to its inside edge (column 36).
    std::string inside_size_box(int row) const { return trimmed_text(row, 6, 31); }

    // 3.75 is typed in no test here, so a designer that stored its own frequency in the program's
    // variables would be noticed. It is exact in a float, which lets the tests compare it with
    // EXPECT_EQ.
    ReducedDipoleTest() { design_frequency = 3.75f; }

    // What the menus hold; the designer keeps its own frequency.
    ProgramVariables variables;
    // A reference, not a copy: the constructor writes through it into variables, and the tests
    // read back through it what the designer left there. It must stay declared after variables,
    // because members are initialised in the order of declaration.
    float& design_frequency = variables.design_frequency;
};

TEST_F(ReducedDipoleTest, IntroductionAndItsQuestion) {
    EXPECT_EQ(run_designer(""), Outcome::script_ended);

    // This frame closes in row 23, one row lower than the frames of the frequency and plans
    // screens. AnotherDesignStartsAtTheFrequencyScreen uses that difference to tell the screens
    // apart.
    expect_frame(2, 78, 2, 23);
    expect_text(3, 18, "THIS PROGRAM WILL REDUCE THE SIZE OF A DIPOLE");
    expect_text(5, 10, "If your cramped for space or just want to try out a band then");
    // Each row is checked from three sides: columns 3 to 9 are blank, something stands from column
    // 10 on, and column 78 still holds the frame's glyph, which a line that ran too long would
    // have overwritten.
    for (int line = 5; line <= 21; ++line) {
        EXPECT_EQ(text(line, 3, 7), "       ") << "page lines start in column 10, row " << line;
        EXPECT_NE(inside(line, 10), "") << "seventeen lines of text, row " << line;
        EXPECT_EQ(code(line, 78), code_of(Glyph::double_vertical))
            << "the text stays inside the frame, row " << line;
    }
    expect_text(23, 24, " WANT TO USE THE PROGRAM  Y  OR  N ");
}

struct ColourCase {
    const char* screen;
    const char* keys;
    Mark sample;  // a text of that screen, drawn in the colours in force
};

// One script for each stage, stopping at the introduction, at the size list and at the plans, so
// that a screen which set colours of its own would show up under its name.
TEST_F(ReducedDipoleTest, EveryScreenKeepsTheColoursInForce) {
    const ColourCase cases[] = {
        {"introduction", "", {3, 18, "THIS PROGRAM WILL REDUCE THE SIZE OF A DIPOLE"}},
        {"size list", "Y14.2\r", {10, 6, "1.)  90% --->   29.66   ft."}},
        {"plans", "Y14.2\r3\r1\r1\r", {10, 17, " The Full Length is ---------> 32  ft  11  in"}},
    };
    for (const ColourCase& c : cases) {
        backend = ScriptedBackend{};
        backend.type(c.keys);
        // The colours are set inside the run, just before the designer starts, so they are the
        // ones in force when it draws its first screen.
        EXPECT_EQ(run([&] {
                      set_colours(Colour::cyan, Colour::blue);
                      design_reduced_dipole(variables);
                  }),
                  Outcome::script_ended)
            << c.screen;
        expect_marks({c.sample});
        // The sample's last column, since its first character already takes one. The
        // introduction's title has 45 characters from column 18, so the last is in 18 + 45 - 1 =
        // 62. Checking both ends catches a text whose colours change partway.
        const int last = c.sample.column + static_cast<int>(c.sample.text.size()) - 1;
        for (const int column : {c.sample.column, last}) {
            EXPECT_EQ(foreground(c.sample.row, column), code_of(Colour::cyan)) << c.screen;
            EXPECT_EQ(background(c.sample.row, column), code_of(Colour::blue)) << c.screen;
        }
        EXPECT_EQ(foreground(2, 2), code_of(Colour::cyan)) << c.screen << ": the frame";
    }
}

// The title is still on the screen after the return, so the designer does not clear it on the way
// out.
TEST_F(ReducedDipoleTest, NoToTheFirstQuestionReturnsWithoutADesign) {
    EXPECT_EQ(run_designer("N"), Outcome::returned);
    expect_text(3, 18, "THIS PROGRAM WILL REDUCE THE SIZE OF A DIPOLE");
    EXPECT_EQ(design_frequency, 3.75f);
}

TEST_F(ReducedDipoleTest, FrequencyScreen) {
    EXPECT_EQ(run_designer("Y"), Outcome::script_ended);

    expect_frame(2, 78, 2, 22);
    EXPECT_EQ(text(4, 10, 46), kFrequencyPrompt);
    EXPECT_TRUE(waits_in_field(4, 55));
}

// A refused entry stays in the field except for its first column, which the prompt's last blank
// covers. "30.1" thus becomes " 0.1", and "0" leaves nothing to see.
struct RefusedFrequency {
    const char* typed;
    const char* field_after;  // columns 55 to 58 once the prompt is written again
};

// These entries consist of keys the field takes, so they are refused when Enter is pressed and not
// while typing. The sole signs are the rewritten prompt and the waiting cursor: no tone sounds and
// no size list appears. A key the field does not take is treated differently, see
// RefusedKeyInTheFrequencyField.
TEST_F(ReducedDipoleTest, FrequenciesOutOfRangeAreAskedAgainSilently) {
    const RefusedFrequency cases[] = {
        {"0", "    "},       // the text "0"
        {"", "    "},        // an empty field
        {"0.49", " .49"},    // below 0.5
        {"31", " 1  "},      // above 30
        {"30.1", " 0.1"},
        {".", "    "},       // reads as 0
    };
    for (const RefusedFrequency& c : cases) {
        backend = ScriptedBackend{};
        EXPECT_EQ(run_designer(std::string("Y") + c.typed + "\r"), Outcome::script_ended);
        EXPECT_TRUE(waits_in_field(4, 55)) << c.typed;
        EXPECT_EQ(text(4, 10, 46), kFrequencyPrompt) << c.typed;
        EXPECT_EQ(text(4, 55, 4), c.field_after)
            << "the prompt's last blank covers the field's first column: " << c.typed;
        EXPECT_EQ(inside(5, 6), "") << "no size list after " << c.typed;
        EXPECT_TRUE(backend.tones().empty()) << "no tone for " << c.typed;
    }
}

TEST_F(ReducedDipoleTest, RefusedFrequencyThenAGoodOneGoesOn) {
    EXPECT_EQ(run_designer("Y31\r0.49\r0\r\r14.2\r"), Outcome::script_ended);
    EXPECT_EQ(inside(5, 6), "                   Full size dipole -->  32.96  ft.");
    EXPECT_TRUE(waits_in_field(17, 35));
}

struct AcceptedFrequency {
    const char* typed;
    const char* full_size_line;  // row 5 from column 6
};

// Both limits belong to the range: 468 / 0.5 gives 936 ft and 468 / 30 gives 15.6 ft. For "14.25"
// the field keeps "14.2", hence 32.96 ft; with the 5 it would have been 32.84.
TEST_F(ReducedDipoleTest, RangeLimitsAreAccepted) {
    const AcceptedFrequency cases[] = {
        {"0.5", "                   Full size dipole -->  936  ft."},
        {"30", "                   Full size dipole -->  15.6  ft."},
        {"14.25", "                   Full size dipole -->  32.96  ft."},  // the 5 does not fit
    };
    for (const AcceptedFrequency& c : cases) {
        backend = ScriptedBackend{};
        EXPECT_EQ(run_designer(std::string("Y") + c.typed + "\r"), Outcome::script_ended);
        EXPECT_EQ(inside(5, 6), c.full_size_line) << c.typed;
        EXPECT_TRUE(waits_in_field(17, 35)) << c.typed;
    }
}

// The fifth key is dropped with a single 600 tone and column 59 stays blank. Unlike a key that is
// refused, it does not call for the tones in kRefusedTones.
TEST_F(ReducedDipoleTest, FrequencyFieldTakesFourCharacters) {
    EXPECT_EQ(run_designer("Y14.25"), Outcome::script_ended);
    expect_text(4, 55, "14.2 ");
    EXPECT_EQ(tone_frequencies(), std::vector<int>{600});
}

// A letter is refused as soon as it is typed, without Enter, with a message and tones, and the
// cursor is back at the start of the field.
TEST_F(ReducedDipoleTest, RefusedKeyInTheFrequencyField) {
    EXPECT_EQ(run_designer("Ya"), Outcome::script_ended);
    expect_text(22, 34, "OUT OF RANGE");
    EXPECT_EQ(tone_frequencies(), kRefusedTones);
    EXPECT_TRUE(waits_in_field(4, 55));
}

// Choice n stands for 100 - 10n percent, so 3 is 70 %. The shares are taken from the unrounded
// length: 60 % of 32.9577 is 19.7746, shown as 19.77, while 60 % of the rounded 32.96 would show
// 19.78.
TEST_F(ReducedDipoleTest, SizeListAt14Point2) {
    EXPECT_EQ(run_designer("Y14.2\r"), Outcome::script_ended);

    EXPECT_EQ(inside(5, 6), "                   Full size dipole -->  32.96  ft.");
    expect_frame(3, 37, 8, 19);
    expect_text(9, 6, " Select % of full size.");
    const char* const list[] = {
        "1.)  90% --->   29.66   ft.", "2.)  80% --->   26.37   ft.",
        "3.)  70% --->   23.07   ft.", "4.)  60% --->   19.77   ft.",
        "5.)  50% --->   16.48   ft.", "6.)  40% --->   13.18   ft.",
        "7.)  30% --->   9.89   ft.",
    };
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(inside_size_box(10 + i), list[i]) << "choice " << i + 1;
    }
    expect_text(17, 5, "Enter your selection 1 to 7 ->");
    EXPECT_TRUE(waits_in_field(17, 35));
}

// The lowest frequency gives the longest numbers, which must still fit inside the box. Numbers
// drop their trailing zeros, so half of 936 is shown as 468 without decimals and "ft." moves left
// with it.
TEST_F(ReducedDipoleTest, SizeListAtHalfAMegahertz) {
    EXPECT_EQ(run_designer("Y0.5\r"), Outcome::script_ended);
    const char* const list[] = {
        "1.)  90% --->   842.4   ft.", "2.)  80% --->   748.8   ft.",
        "3.)  70% --->   655.2   ft.", "4.)  60% --->   561.6   ft.",
        "5.)  50% --->   468   ft.",   "6.)  40% --->   374.4   ft.",
        "7.)  30% --->   280.8   ft.",
    };
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(inside_size_box(10 + i), list[i]) << "choice " << i + 1;
    }
}

// Two runs are needed because each script has to stop at the list under examination. The boxes
// share columns 39 to 76 and lie one below the other, rows 6 to 13 and 14 to 21, to the right of
// the size box that ends in column 37.
TEST_F(ReducedDipoleTest, DiameterAndPitchLists) {
    EXPECT_EQ(run_designer("Y14.2\r3\r"), Outcome::script_ended);
    expect_frame(39, 76, 6, 13);
    expect_text(7, 42, " Select coil diameter in inches");
    expect_text(8, 42, " 1.)   1 1/2 inch coil dia.");
    expect_text(9, 42, " 2.)   2     inch coil dia.");
    expect_text(10, 42, " 3.)   2 1/2 inch coil dia.");
    expect_text(11, 42, " 4.)   3     inch coil dia.");
    expect_text(12, 42, "Enter your selection 1 to 4 ->");
    EXPECT_TRUE(waits_in_field(12, 74));

    backend = ScriptedBackend{};
    EXPECT_EQ(run_designer("Y14.2\r3\r1\r"), Outcome::script_ended);
    expect_frame(39, 76, 14, 21);
    expect_text(15, 41, "Select turns per inch");
    expect_text(16, 41, " 1.)   4  tps");
    expect_text(17, 41, " 2.)   6  tps");
    expect_text(18, 41, " 3.)   8  tps");
    expect_text(19, 41, " 4.)   10 tps");
    expect_text(20, 41, " Enter your selection 1 to 4 ->");
    EXPECT_TRUE(waits_in_field(20, 74));
    // The size list stays beside the new boxes.
    expect_text(12, 6, "3.)  70% --->  ");
}

// Used by both selection tests below; the row and column are those of the field in which the
// cursor must be waiting again once the keys are used up.
struct SelectionCase {
    const char* name;
    const char* keys;
    int field_row;
    int field_column;
};

// An empty field and a blank one are both asked again at each of the three lists, without a tone.
// Enter is what brings the question back here, whereas a digit outside the list is already refused
// when typed.
TEST_F(ReducedDipoleTest, SelectionsThatSelectNothingAreAskedAgain) {
    const SelectionCase cases[] = {
        {"empty size", "Y14.2\r\r", 17, 35},
        {"blank size", "Y14.2\r \r", 17, 35},
        {"empty diameter", "Y14.2\r3\r\r", 12, 74},
        {"blank diameter", "Y14.2\r3\r \r", 12, 74},
        {"empty pitch", "Y14.2\r3\r1\r\r", 20, 74},
        {"blank pitch", "Y14.2\r3\r1\r \r", 20, 74},
    };
    for (const SelectionCase& c : cases) {
        backend = ScriptedBackend{};
        EXPECT_EQ(run_designer(c.keys), Outcome::script_ended) << c.name;
        EXPECT_TRUE(waits_in_field(c.field_row, c.field_column)) << c.name;
        EXPECT_TRUE(backend.tones().empty()) << c.name;
    }
    // Nothing went on to the next list.
    backend = ScriptedBackend{};
    // The 31 columns from column 42 in row 7 are where the heading of the diameter list would
    // stand if the blank answer had been taken as a choice.
    EXPECT_EQ(run_designer("Y14.2\r \r"), Outcome::script_ended);
    EXPECT_EQ(text(7, 42, 31), std::string(31, ' '));
}

// The script holds two useless answers before size 3, one before diameter 1 and two before pitch
// 1. The plans must match those of the direct route "Y14.2\r3\r1\r1\r": a skipped answer must
// neither count as a choice nor shift the later ones to the wrong list.
TEST_F(ReducedDipoleTest, SelectionAskedAgainThenAnsweredPlansThatChoice) {
    EXPECT_EQ(run_designer("Y14.2\r\r \r3\r\r1\r \r\r1\r"), Outcome::script_ended);
    EXPECT_EQ(inside(11, 17), " The Reduced Length is ------> 23  ft  0  in");
    EXPECT_EQ(inside(13, 17), " The Coil Diameter is -------> 1.5  Inches");
    EXPECT_EQ(inside(14, 17), " The Coil Pitch is ----------> 4  Turns Per Inch");
}

// No Enter follows the digit, so the refusal comes from the key itself. The limits differ by list:
// 1 to 7 for the size, 1 to 4 for the diameter and the pitch.
TEST_F(ReducedDipoleTest, KeysOutsideTheSelectionAreRefused) {
    const SelectionCase cases[] = {
        {"8 for the size", "Y14.2\r8", 17, 35},
        {"0 for the size", "Y14.2\r0", 17, 35},
        {"5 for the diameter", "Y14.2\r3\r5", 12, 74},
        {"5 for the pitch", "Y14.2\r3\r1\r5", 20, 74},
    };
    for (const SelectionCase& c : cases) {
        backend = ScriptedBackend{};
        EXPECT_EQ(run_designer(c.keys), Outcome::script_ended) << c.name;
        EXPECT_EQ(text(22, 34, 12), "OUT OF RANGE") << c.name;
        EXPECT_EQ(tone_frequencies(), kRefusedTones) << c.name;
        EXPECT_TRUE(waits_in_field(c.field_row, c.field_column)) << c.name;
    }
}

// The keys must run through to the pitch answer, or the plans are not drawn. Entry i of the
// figures belongs to row 10 + i, so their order is the order on the screen.
struct PlanCase {
    const char* name;
    const char* keys;  // from the first question to the pitch answer
    const char* title;  // row 3 from column 20
    const char* figures[10];  // rows 10 to 19 from column 17
};

// Feet and inches are cut, not rounded: 70 % of 32.9577 ft is 23.07 ft, and the 0.84 in left over
// shows as 0. Each leg -A- is 30 % of the reduced length and each leg -B- 20 %, so two of each
// make up the whole: 6.92 ft shows as 6 ft 11 in, 4.61 ft as 4 ft 7 in.
TEST_F(ReducedDipoleTest, PlanFigures) {
    // The coil figures in each case hang together: the length is the turns over the pitch, and the
    // form is 4 in longer. 23 turns at 4 per inch give 5.75 and 9.75 in; 23.24 at 6 per inch give
    // 3.87 and 7.87. Values below one are shown without a leading zero, as in .5 MHz. When
    // changing one figure, work out the others again.
    const PlanCase cases[] = {
        {"14.2 MHz, 70 %, 1 1/2 in, 4 turns per inch",
         "Y14.2\r3\r1\r1\r",
         " Reduced Size Dipole Plans for  14.2  MHz",
         {" The Full Length is ---------> 32  ft  11  in",
          " The Reduced Length is ------> 23  ft  0  in",
          " The Load Inductance is -----> 4  Microhenrys",
          " The Coil Diameter is -------> 1.5  Inches",
          " The Coil Pitch is ----------> 4  Turns Per Inch",
          " The Coil Length is ---------> 5.75  Inches",
          " The Coil Form Length is ----> 9.75  Inches",
          " The Number of Turns Used is-> 23  turns",
          " Antenna Legs -A- are -------> 6  ft  11  inches each",
          " Antenna legs -B- are -------> 4  ft  7  inches each"}},
        {"7.15 MHz, 50 %, 2 1/2 in, 6 turns per inch",
         "Y7.15\r5\r3\r2\r",
         " Reduced Size Dipole Plans for  7.15  MHz",
         {" The Full Length is ---------> 65  ft  5  in",
          " The Reduced Length is ------> 32  ft  8  in",
          " The Load Inductance is -----> 17  Microhenrys",
          " The Coil Diameter is -------> 2.5  Inches",
          " The Coil Pitch is ----------> 6  Turns Per Inch",
          " The Coil Length is ---------> 3.87  Inches",
          " The Coil Form Length is ----> 7.87  Inches",
          " The Number of Turns Used is-> 23.24  turns",
          " Antenna Legs -A- are -------> 9  ft  9  inches each",
          " Antenna legs -B- are -------> 6  ft  6  inches each"}},
        {"0.5 MHz, 90 %, 1 1/2 in, 4 turns per inch",
         "Y0.5\r1\r1\r1\r",
         " Reduced Size Dipole Plans for  .5  MHz",
         {" The Full Length is ---------> 936  ft  0  in",
          " The Reduced Length is ------> 842  ft  4  in",
          " The Load Inductance is -----> 39  Microhenrys",
          " The Coil Diameter is -------> 1.5  Inches",
          " The Coil Pitch is ----------> 4  Turns Per Inch",
          " The Coil Length is ---------> 51.04  Inches",
          " The Coil Form Length is ----> 55.04  Inches",
          " The Number of Turns Used is-> 204.15  turns",
          " Antenna Legs -A- are -------> 252  ft  8  inches each",
          " Antenna legs -B- are -------> 168  ft  5  inches each"}},
        {"14.2 MHz, 30 %, 3 in, 10 turns per inch (last table row)",
         "Y14.2\r7\r4\r4\r",
         " Reduced Size Dipole Plans for  14.2  MHz",
         {" The Full Length is ---------> 32  ft  11  in",
          " The Reduced Length is ------> 9  ft  10  in",
          " The Load Inductance is -----> 16  Microhenrys",
          " The Coil Diameter is -------> 3  Inches",
          " The Coil Pitch is ----------> 10  Turns Per Inch",
          // 9.45 turns over 10 per inch is 0.945 in, held just below the
          // half; the form's 4.945 in is held just above it.
          " The Coil Length is ---------> .94  Inches",
          " The Coil Form Length is ----> 4.95  Inches",
          " The Number of Turns Used is-> 9.45  turns",
          " Antenna Legs -A- are -------> 2  ft  11  inches each",
          " Antenna legs -B- are -------> 1  ft  11  inches each"}},
        {"30 MHz, 30 %, 3 in, 10 turns per inch",
         "Y30\r7\r4\r4\r",
         " Reduced Size Dipole Plans for  30  MHz",
         {" The Full Length is ---------> 15  ft  7  in",
          " The Reduced Length is ------> 4  ft  8  in",
          " The Load Inductance is -----> 7  Microhenrys",
          " The Coil Diameter is -------> 3  Inches",
          " The Coil Pitch is ----------> 10  Turns Per Inch",
          " The Coil Length is ---------> .45  Inches",
          " The Coil Form Length is ----> 4.45  Inches",
          " The Number of Turns Used is-> 4.47  turns",
          " Antenna Legs -A- are -------> 1  ft  4  inches each",
          " Antenna legs -B- are -------> 0  ft  11  inches each"}},
    };
    for (const PlanCase& c : cases) {
        backend = ScriptedBackend{};
        EXPECT_EQ(run_designer(c.keys), Outcome::script_ended) << c.name;
        EXPECT_EQ(inside(3, 20), c.title) << c.name;
        for (int i = 0; i < 10; ++i) {
            // The row is read up to the frame's edge, so stray characters after a figure fail the
            // comparison too.
            EXPECT_EQ(inside(10 + i, 17), c.figures[i]) << c.name << ", row " << 10 + i;
        }
    }
}

TEST_F(ReducedDipoleTest, PlansScreenFrameAndSketch) {
    EXPECT_EQ(run_designer("Y14.2\r3\r1\r1\r"), Outcome::script_ended);

    expect_frame(2, 78, 2, 22);
    EXPECT_EQ(inside(5, 7), "       leg -A-     coil  leg -B-    leg -B-  coil     leg -A-");

    // Row 6: wire ends, dashes, coils and the feed gap, column by column.
    const Glyph dash = Glyph::line_horizontal;
    // The pieces add up to the 67 columns from 7 to 73. The two sides are not mirror images: the
    // outer leg has 17 dashes on the left but 16 on the right. The coils fill columns 26 to 29 and
    // 52 to 55, and the feed gap is in columns 40 and 41.
    const std::string wire = "oo" + repeat_glyph(17, dash) + "////" + repeat_glyph(10, dash) +
                             glyph(Glyph::line_top_right) + glyph(Glyph::line_top_left) +
                             repeat_glyph(10, dash) + "////" + repeat_glyph(16, dash) + "oo";
    EXPECT_EQ(text(6, 7, 67), wire);
    // These single cells pin the places where one piece of the wire meets the next, so a shifted
    // sketch is reported by column and not just as two unequal strings.
    EXPECT_EQ(code(6, 9), code_of(dash));
    EXPECT_EQ(code(6, 26), '/');
    EXPECT_EQ(code(6, 40), code_of(Glyph::line_top_right));
    EXPECT_EQ(code(6, 41), code_of(Glyph::line_top_left));
    EXPECT_EQ(code(6, 55), '/');
    EXPECT_EQ(code(6, 71), code_of(dash));
    EXPECT_EQ(inside(6, 74), "");
    EXPECT_EQ(code(7, 40), code_of(Glyph::up_arrow));
    EXPECT_EQ(code(7, 41), code_of(Glyph::up_arrow));
    EXPECT_EQ(inside(7, 42), "");
    expect_text(8, 36, "FEED POINT");

    // The lists are gone: the screen was cleared before the plans.
    EXPECT_EQ(text(17, 3, 14), std::string(14, ' '));
    // The pitch list had its question in row 20 and the lower edge of its box in row 21, so blanks
    // here show that the right-hand side was cleared as well.
    EXPECT_EQ(inside(20, 3), "");
    EXPECT_EQ(inside(21, 3), "");
    expect_text(22, 24, " DESIGN ANOTHER ANTENNA  Y or N ");
    EXPECT_FALSE(screen().cursor_visible());
}

// Yes at the end leads back to the frequency and skips the introduction. Row 3 is read from column
// 18, which covers the place of both the introduction's title and the plans' heading; the frame's
// corner in row 22 rules out the introduction's frame, which closes in row 23.
TEST_F(ReducedDipoleTest, AnotherDesignStartsAtTheFrequencyScreen) {
    EXPECT_EQ(run_designer("Y14.2\r3\r1\r1\rY"), Outcome::script_ended);
    EXPECT_EQ(text(4, 10, 46), kFrequencyPrompt);
    EXPECT_TRUE(waits_in_field(4, 55));
    EXPECT_EQ(inside(3, 18), "") << "no introduction title";
    EXPECT_EQ(inside(5, 6), "") << "the plans were cleared";
    EXPECT_EQ(code(22, 2), code_of(Glyph::double_bottom_left));
}

// The second set of answers is that of the 7.15 MHz case in PlanFigures and must give the same
// figures, so nothing from the 14.2 MHz design may carry over. The small "y" shows that either
// case of the letter is taken.
TEST_F(ReducedDipoleTest, SecondDesignIsPlannedAfresh) {
    EXPECT_EQ(run_designer("Y14.2\r3\r1\r1\ry7.15\r5\r3\r2\r"), Outcome::script_ended);
    EXPECT_EQ(inside(3, 20), " Reduced Size Dipole Plans for  7.15  MHz");
    EXPECT_EQ(inside(17, 17), " The Number of Turns Used is-> 23.24  turns");
    EXPECT_EQ(inside(19, 17), " Antenna legs -B- are -------> 6  ft  6  inches each");
}

TEST_F(ReducedDipoleTest, NoAtTheEndReturnsAndLeavesTheProgramFrequency) {
    EXPECT_EQ(run_designer("Y14.2\r3\r1\r1\rn"), Outcome::returned);
    EXPECT_EQ(design_frequency, 3.75f);
    EXPECT_EQ(inside(3, 20), " Reduced Size Dipole Plans for  14.2  MHz");
}

}  // namespace
