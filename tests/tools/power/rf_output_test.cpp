// The RF output tool: the explanation and its question, the three fields
// and how the class field is read again, the figures for each class, what
// it leaves in the menus' voltage and current, the colours it draws in, and
// the again-question.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/glyphs.h"
#include "console/palette.h"
#include "support/console_fixture.h"
#include "tools/power/rf_output.h"

namespace {

// Plays scripted keys to the RF output tool and checks its screens, its tones and the voltage and
// current it leaves for the menus. A run passes from the explanation's question through the
// voltage, current and class fields to the results and the again-question, and a script that stops
// early freezes the screen at that step for inspection. Most scripts therefore begin with Y, to
// get past the explanation. Unlike the figures, the typed voltage and current outlive the run in
// the shared variables, so a test that repeats runs and checks them has to restore their starting
// values itself.
const std::string kVoltagePrompt = "DC VOLTAGE UNDER LOAD             ---> ";
// One character longer than the voltage prompt: its 40 characters fill columns 17 to 56, right up
// to the field at column 57, while the voltage prompt's 39 stop at column 55. The trailing blanks
// are part of the comparison.
const std::string kCurrentPrompt = "AMPERAGE IN AMPERES               --->  ";
const std::string kClassPrompt = "CLASS ( (AB1 or AB2)ENTER A, B, C ) ->  ";

class RfOutputTest : public ConsoleTest {
protected:
    // Queues the keys before the tool starts reading. The outcome tells a tool left waiting for a
    // key from one that returned to its caller.
    Outcome run_tool(std::string_view keys) {
        backend.type(keys);
        return run([&] { rf_output_tool(variables); });
    }
    // The text from the column to the result frame's inside edge (column
    // 69), trailing blanks cut.
    std::string inside(int row, int column) const {
        // The width stops short of the frame at column 70: from column 15 it reads 55 characters,
        // columns 15 to 69.
        return trimmed_text(row, column, 70 - column);
    }

    // The menus' variables, with values an earlier run left.
    ProgramVariables variables;
    // References into the object the tool receives, so the values it leaves can be read here
    // directly.
    float& volts = variables.volts;
    float& amperes = variables.amperes;

    // No class case types 5 for either value. The seeds are also not zero, so an empty field
    // stored as 0 can be told from a field that was not stored at all.
    RfOutputTest() {
        volts = 5;
        amperes = 5;
    }
};

TEST_F(RfOutputTest, ExplanationAndItsQuestion) {
    EXPECT_EQ(run_tool(""), Outcome::script_ended);
    expect_frame(2, 78, 2, 22);
    expect_text(4, 20, "THIS WILL FIGURE THE RF-OUTPUT OF YOU AMP");
    expect_text(6, 10, "BELOW YOU WILL FIND A DEFINTION OF THE THREE MAIN CLASSES OF");
    // These are the rows that hold text; the gaps at 8, 13 and 16 are checked separately below. A
    // line that ran too far would replace the frame's edge at column 78.
    for (int line : {6, 7, 9, 10, 11, 12, 14, 15, 17, 18}) {
        EXPECT_NE(text(line, 10, 10), std::string(10, ' ')) << "row " << line;
        EXPECT_EQ(code(line, 78), code_of(Glyph::double_vertical))
            << "the text stays inside the frame, row " << line;
    }
    // Reads the full inside width of the frame, 75 characters from column 3 to column 77.
    for (int line : {8, 13, 16}) {
        EXPECT_EQ(text(line, 3, 75), std::string(75, ' ')) << "row " << line;
    }
    expect_text(20, 31, "USE PROGRAM Y OR N");
}

// Leaving at the explanation must not disturb what an earlier run stored, so both seeds are
// expected back.
TEST_F(RfOutputTest, NoToTheFirstQuestionReturns) {
    EXPECT_EQ(run_tool("n"), Outcome::returned);
    EXPECT_EQ(volts, 5.0f);
    EXPECT_EQ(amperes, 5.0f);
}

// The scripts grow by one answer at a time. After each, the prompt of the open field is on the
// screen, and in the first two runs the row of the following prompt is checked to be still blank.
TEST_F(RfOutputTest, EachPromptIsWrittenJustBeforeItsField) {
    EXPECT_EQ(run_tool("Y"), Outcome::script_ended);
    EXPECT_EQ(text(4, 17, 39), kVoltagePrompt);
    EXPECT_EQ(text(6, 17, 40), std::string(40, ' '));
    EXPECT_TRUE(waits_in_field(4, 57));

    backend = ScriptedBackend{};
    EXPECT_EQ(run_tool("Y13.8\r"), Outcome::script_ended);
    EXPECT_EQ(text(6, 17, 40), kCurrentPrompt);
    EXPECT_EQ(text(8, 17, 40), std::string(40, ' '));
    EXPECT_TRUE(waits_in_field(6, 57));

    backend = ScriptedBackend{};
    EXPECT_EQ(run_tool("Y13.8\r20\r"), Outcome::script_ended);
    EXPECT_EQ(text(8, 17, 40), kClassPrompt);
    EXPECT_TRUE(waits_in_field(8, 57));
}

struct ClassCase {
    const char* keys;  // from the first question to the class answer
    const char* heading;   // row 12 from column 20
    const char* dc_input;  // row 14 from column 15
    const char* rms;       // row 16 from column 15
    const char* pep_line;  // row 18 from column 15
    // What the tool leaves in the menus' variables, compared exactly. These are the typed numbers
    // in single precision, with an empty field stored as 0.
    float volts;
    float amperes;
};

// The DC input is volts times amperes and is shown with its fraction, as in 52.5. The RMS is that
// product times 0.40 for A, 0.66 for B or 0.75 for C, floored for display. The PEP is 1.414 times
// the RMS before flooring: 110.4 gives 156.1 and shows 156, where the displayed 110 would give
// 155.
TEST_F(RfOutputTest, FiguresForEachClass) {
    const ClassCase cases[] = {
        {"Y13.8\r20\rA\r", "THESE FIGURES ARE FOR CLASS AB1or2 OPERATION",
         "YOUR DC-INPUT WILL BE        ------->  276  WATTS",
         "YOUR EXPECTED 'RMS' RF-OUTPUT ------>  110  WATTS",  // 110.4 floored
         "YOUR EXPECTED 'PEP' RF-OUTPUT ------>  156  WATTS",  // 156.1 floored
         13.8f, 20},
        {"Y13.8\r20\rB\r", "THESE FIGURES ARE FOR CLASS B OPERATION",
         "YOUR DC-INPUT WILL BE        ------->  276  WATTS",
         "YOUR EXPECTED 'RMS' RF-OUTPUT ------>  182  WATTS",
         "YOUR EXPECTED 'PEP' RF-OUTPUT ------>  257  WATTS", 13.8f, 20},
        {"Y13.8\r20\rC\r", "THESE FIGURES ARE FOR CLASS C OPERATION",
         "YOUR DC-INPUT WILL BE        ------->  276  WATTS",
         "YOUR EXPECTED 'RMS' RF-OUTPUT ------>  207  WATTS",
         "MODE IS NONLINEAR THERE WILL BE NO 'PEP' RF-OUTPUT", 13.8f, 20},
        {"Y\r\rA\r", "THESE FIGURES ARE FOR CLASS AB1or2 OPERATION",
         "YOUR DC-INPUT WILL BE        ------->  0  WATTS",
         "YOUR EXPECTED 'RMS' RF-OUTPUT ------>  0  WATTS",
         "YOUR EXPECTED 'PEP' RF-OUTPUT ------>  0  WATTS", 0, 0},
        {"Y13.8\r\rB\r", "THESE FIGURES ARE FOR CLASS B OPERATION",
         "YOUR DC-INPUT WILL BE        ------->  0  WATTS",
         "YOUR EXPECTED 'RMS' RF-OUTPUT ------>  0  WATTS",
         "YOUR EXPECTED 'PEP' RF-OUTPUT ------>  0  WATTS", 13.8f, 0},
        {"Y12.5\r8\rA\r", "THESE FIGURES ARE FOR CLASS AB1or2 OPERATION",
         "YOUR DC-INPUT WILL BE        ------->  100  WATTS",
         "YOUR EXPECTED 'RMS' RF-OUTPUT ------>  40  WATTS",
         "YOUR EXPECTED 'PEP' RF-OUTPUT ------>  56  WATTS", 12.5f, 8},
        {"Y50\r1.5\rB\r", "THESE FIGURES ARE FOR CLASS B OPERATION",
         "YOUR DC-INPUT WILL BE        ------->  75  WATTS",
         "YOUR EXPECTED 'RMS' RF-OUTPUT ------>  49  WATTS",  // 49.5 floored
         "YOUR EXPECTED 'PEP' RF-OUTPUT ------>  69  WATTS",  // 69.99 floored
         50, 1.5f},
        // RMS 5362.8 times 1.414 is 7582.9998: floored as evaluated, not
        // after rounding to single precision (which would give 7583).
        {"Y327\r41\rA\r", "THESE FIGURES ARE FOR CLASS AB1or2 OPERATION",
         "YOUR DC-INPUT WILL BE        ------->  13407  WATTS",
         "YOUR EXPECTED 'RMS' RF-OUTPUT ------>  5362  WATTS",
         "YOUR EXPECTED 'PEP' RF-OUTPUT ------>  7582  WATTS", 327, 41},
        // Volts * amperes * efficiency is rounded once: 20.9999994 is held
        // as 21 (with volts * amperes held first it would be 20.9999981 and
        // show 20).
        {"Y2.1\r25\rA\r", "THESE FIGURES ARE FOR CLASS AB1or2 OPERATION",
         "YOUR DC-INPUT WILL BE        ------->  52.5  WATTS",
         "YOUR EXPECTED 'RMS' RF-OUTPUT ------>  21  WATTS",
         "YOUR EXPECTED 'PEP' RF-OUTPUT ------>  29  WATTS", 2.1f, 25},
    };
    for (const ClassCase& c : cases) {
        backend = ScriptedBackend{};
        // The tool stores the typed values here, so the seeds are put back for each case. The
        // first three cases all type 13.8 and 20; without the reset, the second and third could
        // pass on values left by the first.
        volts = 5;
        amperes = 5;
        EXPECT_EQ(run_tool(c.keys), Outcome::script_ended) << c.keys;
        EXPECT_EQ(inside(12, 20), c.heading) << c.keys;
        EXPECT_EQ(inside(14, 15), c.dc_input) << c.keys;
        EXPECT_EQ(inside(16, 15), c.rms) << c.keys;
        EXPECT_EQ(inside(18, 15), c.pep_line) << c.keys;
        EXPECT_EQ(volts, c.volts) << c.keys;
        EXPECT_EQ(amperes, c.amperes) << c.keys;
    }
}

TEST_F(RfOutputTest, ClassCLineCoversThePepFigure) {
    EXPECT_EQ(run_tool("Y13.8\r20\rC\r"), Outcome::script_ended);
    // The message is 50 characters long, and the five blanks after it extend the check to column
    // 69, the last one inside the frame. The next line confirms that the edge at column 70
    // survived.
    expect_text(18, 15, "MODE IS NONLINEAR THERE WILL BE NO 'PEP' RF-OUTPUT     ");
    EXPECT_EQ(code(18, 70), code_of(Glyph::double_vertical));
}

// The result frame starts at row 10, below the three fields on rows 4, 6 and 8, so the prompts and
// answers stay readable above it. The again-question goes below the frame, on row 22.
TEST_F(RfOutputTest, ResultsAreDrawnOverTheInputScreen) {
    EXPECT_EQ(run_tool("Y13.8\r20\rB\r"), Outcome::script_ended);
    EXPECT_EQ(text(4, 17, 39), kVoltagePrompt);
    expect_text(4, 57, "13.8");
    EXPECT_EQ(text(8, 17, 40), kClassPrompt);
    expect_text(8, 57, "B");
    expect_frame(10, 70, 10, 20);
    expect_text(22, 30, " USE IT AGAIN  Y or N ");
}

TEST_F(RfOutputTest, LowerCaseClassIsRefused) {
    EXPECT_EQ(run_tool("Y13.8\r20\ra"), Outcome::script_ended);
    expect_text(22, 34, " TURN CAPS ON ");
    EXPECT_EQ(tone_frequencies(), kRefusedTones);
    EXPECT_TRUE(waits_in_field(8, 57));

    backend = ScriptedBackend{};
    // The class field has room for one character, so the capital A can be taken only if the
    // refused small a was never placed in it.
    EXPECT_EQ(run_tool("Y13.8\r20\raA\r"), Outcome::script_ended);
    EXPECT_EQ(inside(12, 20), "THESE FIGURES ARE FOR CLASS AB1or2 OPERATION");
}

// An empty or blank class is accepted as typing but names no class, so the field is read again
// without a message or tone. The scripts try one empty answer, one blank one, and a mixture of
// both.
TEST_F(RfOutputTest, ClassFieldIsReadAgainUntilItNamesAClass) {
    for (const char* keys : {"Y13.8\r20\r\r", "Y13.8\r20\r \r", "Y13.8\r20\r\r \r\r"}) {
        backend = ScriptedBackend{};
        EXPECT_EQ(run_tool(keys), Outcome::script_ended);
        EXPECT_TRUE(waits_in_field(8, 57)) << "empty or blank answers";
        // Column 10 of row 10 is where the result frame's top left corner would stand.
        EXPECT_EQ(code(10, 10), ' ') << "no results yet";
        EXPECT_TRUE(backend.tones().empty());
    }
    backend = ScriptedBackend{};
    // Two unusable answers come before C, and the result must be that of C: 276 * 0.75 = 207.
    EXPECT_EQ(run_tool("Y13.8\r20\r\r \rC\r"), Outcome::script_ended);
    EXPECT_EQ(inside(16, 15), "YOUR EXPECTED 'RMS' RF-OUTPUT ------>  207  WATTS");
}

TEST_F(RfOutputTest, FieldLengths) {
    // The voltage field holds five characters, the current field three and the class field one. In
    // each run the surplus key is dropped with a single tone, and the blank at the end of the
    // expected text shows that nothing was written past the limit.
    EXPECT_EQ(run_tool("Y123456"), Outcome::script_ended);
    expect_text(4, 57, "12345 ");
    EXPECT_EQ(tone_frequencies(), std::vector<int>{600});

    backend = ScriptedBackend{};
    EXPECT_EQ(run_tool("Y1\r1234"), Outcome::script_ended);
    expect_text(6, 57, "123 ");
    EXPECT_EQ(tone_frequencies(), std::vector<int>{600});

    backend = ScriptedBackend{};
    // B would be a valid class by itself, so the tone here comes from the full field and not from
    // the character.
    EXPECT_EQ(run_tool("Y1\r1\rAB"), Outcome::script_ended);
    expect_text(8, 57, "A ");
    EXPECT_EQ(tone_frequencies(), std::vector<int>{600});

    backend = ScriptedBackend{};
    // A letter in a number field brings a different message from the one that a small letter
    // brings in the class field, though both stand at row 22, column 34.
    EXPECT_EQ(run_tool("Yx"), Outcome::script_ended);
    expect_text(22, 34, "OUT OF RANGE");
}

// The tool sets no colour of its own: the explanation, the input screen
// and the results keep the colours the menu left.
TEST_F(RfOutputTest, ScreensKeepTheColoursInForce) {
    // Setting the colours within the run, just ahead of the tool, makes them the ones it inherits,
    // as it would from a calling menu.
    const auto run_in_cyan = [&](std::string_view keys) {
        backend = ScriptedBackend{};
        backend.type(keys);
        return run([&] {
            set_colours(Colour::cyan, Colour::blue);  // as a menu might leave them
            rf_output_tool(variables);
        });
    };
    const std::string corner = glyph(Glyph::double_top_left);

    EXPECT_EQ(run_in_cyan(""), Outcome::script_ended);
    expect_marks_in_colours({{2, 2, corner},
                             {4, 20, "THIS WILL FIGURE THE RF-OUTPUT OF YOU AMP"},
                             {18, 10, "ABOUT 75% EFFICIENT (CW, RTTY, SSTV, FM)."},
                             {20, 31, "USE PROGRAM Y OR N"}},
                            Colour::cyan, Colour::blue);

    // The results are drawn without clearing the input screen, so this one run lets the marks of
    // both be checked together.
    EXPECT_EQ(run_in_cyan("Y13.8\r20\rA\r"), Outcome::script_ended);
    expect_marks_in_colours({{4, 17, kVoltagePrompt},
                             {10, 10, corner},
                             {12, 20, "THESE FIGURES ARE FOR CLASS AB1or2 OPERATION"},
                             {16, 15, "YOUR EXPECTED 'RMS' RF-OUTPUT ------>  110  WATTS"},
                             {18, 15, "YOUR EXPECTED 'PEP' RF-OUTPUT ------>  156  WATTS"},
                             {22, 30, " USE IT AGAIN  Y or N "}},
                            Colour::cyan, Colour::blue);
}

// A yes goes back to the voltage field and not to the explanation, so the first question is asked
// once per call of the tool.
TEST_F(RfOutputTest, AgainStartsAtTheInputScreenAndNoReturns) {
    EXPECT_EQ(run_tool("Y13.8\r20\rA\rY"), Outcome::script_ended);
    EXPECT_EQ(text(4, 17, 39), kVoltagePrompt);
    EXPECT_EQ(text(4, 57, 4), "    ") << "the input screen was cleared";
    EXPECT_EQ(code(10, 10), ' ');
    EXPECT_EQ(text(20, 31, 18), std::string(18, ' ')) << "no explanation again";
    EXPECT_TRUE(waits_in_field(4, 57));

    backend = ScriptedBackend{};
    // The small y is taken without Enter, and 12.5 starts the second amplifier. Its figures are
    // 12.5 * 8 = 100 watts in and, for class C, 75 watts out; after the return the menus'
    // variables hold this second pair, not the first.
    EXPECT_EQ(run_tool("Y13.8\r20\rA\ry12.5\r8\rC\rN"), Outcome::returned);
    EXPECT_EQ(inside(16, 15), "YOUR EXPECTED 'RMS' RF-OUTPUT ------>  75  WATTS");
    EXPECT_EQ(volts, 12.5f);
    EXPECT_EQ(amperes, 8.0f);
}

}  // namespace
