// The quarter-wave coax transformer on the scripted console: help page and
// questions, cable selection, the typed velocity factor, the frequency
// field, the length figures and the program-wide variables it leaves.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/menus.h"
#include "widgets/program_variables.h"
#include "support/console_fixture.h"
#include "tools/feedline/coax_transformer.h"

namespace {

class CoaxTransformerTest : public ConsoleTest {
protected:
    Outcome run_tool(const std::string& keys) {
        backend.type(keys);
        return run([&] { coax_transformer_tool(variables); });
    }

    // The program-wide variables, as ToolsMenu holds them for the whole run.
    ProgramVariables variables;
    float& frequency = variables.design_frequency;
    float& velocity_factor = variables.velocity_factor;
    std::string& coax_name = variables.coax_name;
    float& feet = variables.quarter_wave_feet;
    float& inches = variables.quarter_wave_inches;
};

TEST_F(CoaxTransformerTest, HelpPageThenContinueQuestion) {
    EXPECT_EQ(run_tool(""), Outcome::script_ended);
    expect_text(3, 31, "ELECTRICAL 1/4 WAVE");
    expect_text(5, 4, " Odd quarter wavelengths  of coax can be used to match your load to the");
    expect_frame(10, 70, 18, 20);
    expect_text(19, 28, "CONTINUE  Y  OR  N >>>>>");
}

TEST_F(CoaxTransformerTest, NoAtTheFirstQuestionLeavesEverythingAsItWas) {
    frequency = 7;
    velocity_factor = 0.5f;
    coax_name = "OLD";
    feet = 3;
    inches = 4;
    EXPECT_EQ(run_tool("N"), Outcome::returned);
    EXPECT_EQ(frequency, 7);
    EXPECT_EQ(velocity_factor, 0.5f);
    EXPECT_EQ(coax_name, "OLD");
    EXPECT_EQ(feet, 3);
    EXPECT_EQ(inches, 4);
}

TEST_F(CoaxTransformerTest, SelectionScreenListsTheTenCablesAndEntryEleven) {
    EXPECT_EQ(run_tool("Y"), Outcome::script_ended);
    expect_text(3, 29, "- SELECT COAX BY NUMBER -");
    expect_frame(4, 76, 4, 22);
    expect_frame(14, 66, 6, 20);
    expect_text(8, 20, "1.)  RG8/U 52ohms. VELOCITY = .66");
    expect_text(9, 20, "2.)  RG8/U-foam 50ohms. VELOCITY = .80");
    expect_text(13, 20, "6.)  RG58/U-foam 53.5ohms. VELOCITY = .79");
    expect_text(16, 20, "9.)  RG213/U 50ohms. VELOCITY = .66");
    expect_text(17, 19, "10.)  RG216/U 75ohms. VELOCITY = .66");
    expect_text(18, 19, "11.)   ---- NOT ON THIS LIST ----");
    expect_text(23, 31, "SELECTION ->  ");
    EXPECT_EQ(text(23, 48, 3), with_markers("<<<"));
}

TEST_F(CoaxTransformerTest, SelectionRefusesLettersAndFullStops) {
    EXPECT_EQ(run_tool("Y."), Outcome::script_ended);
    expect_text(22, 34, "NUMBERS ONLY");
    EXPECT_EQ(tone_frequencies(), (std::vector<int>{200, 400, 600}));
}

// Selections outside 1 to 11 are read again from "SELECTION ->" and its
// markers, with no message and no tone.
class CoaxSelectionReadAgain : public CoaxTransformerTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(CoaxSelectionReadAgain, ShowsTheMarkersAgain) {
    EXPECT_EQ(run_tool(std::string("Y") + GetParam() + "\r"), Outcome::script_ended);
    expect_text(3, 29, "- SELECT COAX BY NUMBER -");
    expect_text(23, 31, "SELECTION ->  ");
    EXPECT_EQ(text(23, 48, 3), with_markers("<<<"));
    EXPECT_TRUE(waits_in_field(23, 48));
    EXPECT_TRUE(backend.tones().empty());
    EXPECT_EQ(coax_name, "");
    EXPECT_EQ(velocity_factor, 0);
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, CoaxSelectionReadAgain,
                         ::testing::Values("", "0", "00", "12", "99"));

struct CableCase {
    const char* selection;
    const char* name;
    const char* factor_text;  // bare number text at row 12, column 40
    float factor;
    const char* feet_text;    // at 14 MHz, row 14, column 40
    const char* inches_text;  // row 14, column 51
};

void PrintTo(const CableCase& c, std::ostream* out) { *out << "selection " << c.selection; }

class CoaxCableSelection : public CoaxTransformerTest,
                           public ::testing::WithParamInterface<CableCase> {};

TEST_P(CoaxCableSelection, StoresAndShowsTheCable) {
    const CableCase& c = GetParam();
    EXPECT_EQ(run_tool(std::string("Y") + c.selection + "\r14\r"), Outcome::script_ended);
    EXPECT_EQ(coax_name, c.name);
    EXPECT_EQ(velocity_factor, c.factor);
    expect_text(10, 13, "TYPE COAX              ->  ");
    // Up to the frame, nothing but the name.
    EXPECT_EQ(text(10, 40, 38), padded(c.name, 38));
    EXPECT_EQ(text(12, 40, 5), c.factor_text);
    EXPECT_EQ(text(14, 40, 7), c.feet_text);
    EXPECT_EQ(text(14, 51, 8), c.inches_text);
}

INSTANTIATE_TEST_SUITE_P(
    CoaxTable, CoaxCableSelection,
    ::testing::Values(CableCase{"1", "RG8/U 52ohm.", " .66 ", 0.66f, " 11 ft.", " 7.2 in."},
                      CableCase{"01", "RG8/U 52ohm.", " .66 ", 0.66f, " 11 ft.", " 7.2 in."},
                      CableCase{"2", "RG8/U-foam 52ohm.", " .8  ", 0.8f, " 14 ft.", " 0.7 in."},
                      CableCase{"4", "RG11/U-foam", " .8  ", 0.8f, " 14 ft.", " 0.7 in."},
                      CableCase{"6", "RG58/U-foam 53.5ohm.", " .79 ", 0.79f, " 13 ft.", "10.6 in."},
                      CableCase{"8", "RG59/U-foam 73ohm.", " .79 ", 0.79f, " 13 ft.", "10.6 in."},
                      CableCase{"10", "RG216/U 75ohm.", " .66 ", 0.66f, " 11 ft.", " 7.2 in."}));

TEST_F(CoaxTransformerTest, RG8At14Point2Megahertz) {
    EXPECT_EQ(run_tool("Y1\r14.2\r"), Outcome::script_ended);
    // The result is written over the frequency screen.
    EXPECT_EQ(code(2, 2), code_of(Glyph::double_top_left));
    expect_text(8, 13, "ENTER DESIGN FREQUENCY ->  ");
    EXPECT_EQ(text(8, 40, 9), "14.2" + repeat_glyph(5, Glyph::left_triangle));
    expect_text(4, 25, "- 1/4 WAVE ELECTRICAL TRANSFORMER -");
    expect_text(10, 13, "TYPE COAX              ->  RG8/U 52ohm.");
    expect_text(12, 13, "VELOCITY FACTOR        ->   .66 ");
    expect_text(14, 13, "1/4 WAVE TRANSFORMER   ->  ");
    expect_text(14, 40, " 11 ft.");
    expect_text(14, 51, " 5.2 in.");
    EXPECT_EQ(code(18, 10), code_of(Glyph::double_top_left));
    expect_text(19, 28, "ANOTHER  Y  OR  N  >>>>>");
    EXPECT_EQ(foreground(14, 41), code_of(Colour::light_grey));
    EXPECT_EQ(frequency, 14.2f);
    EXPECT_EQ(velocity_factor, 0.66f);
    EXPECT_EQ(feet, 11);
    EXPECT_EQ(inches, 5.2056427f);
}

TEST_F(CoaxTransformerTest, VelocityFactorScreenAfterSelectionEleven) {
    EXPECT_EQ(run_tool("Y11\r"), Outcome::script_ended);
    expect_frame(5, 75, 5, 19);
    expect_text(11, 28, "- ENTER VELOCITY FACTOR -");
    expect_text(13, 30, "DECIMAL FORM ->  ");
    EXPECT_EQ(text(13, 47, 4), repeat_glyph(4, Glyph::left_triangle));
    EXPECT_EQ(text(3, 29, 25), std::string(25, ' '));  // the selection screen is gone
}

TEST_F(CoaxTransformerTest, VelocityFactorRefusesLettersAtRow22Column32) {
    EXPECT_EQ(run_tool("Y11\ra"), Outcome::script_ended);
    expect_text(22, 32, "NUMBERS ONLY");
}

// Out-of-range factors are read again behind what was typed: the markers
// are not drawn again.
class CoaxVelocityReadAgain : public CoaxTransformerTest,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(CoaxVelocityReadAgain, KeepsTheTypedText) {
    const std::string typed = GetParam();
    EXPECT_EQ(run_tool("Y11\r" + typed + "\r"), Outcome::script_ended);
    expect_text(11, 28, "- ENTER VELOCITY FACTOR -");
    EXPECT_EQ(text(13, 47, static_cast<int>(typed.size())), typed);
    EXPECT_TRUE(waits_in_field(13, 47));
    EXPECT_EQ(velocity_factor, 0);
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, CoaxVelocityReadAgain,
                         ::testing::Values("1", ".08", ".00", "", "1.0"));

struct TypedFactorCase {
    const char* keys;  // velocity factor, then frequency
    float factor;
    const char* factor_text;
    const char* feet_text;
    const char* inches_text;
};

void PrintTo(const TypedFactorCase& c, std::ostream* out) { *out << "keys " << c.keys; }

class CoaxTypedFactor : public CoaxTransformerTest,
                        public ::testing::WithParamInterface<TypedFactorCase> {};

TEST_P(CoaxTypedFactor, GivesTheLength) {
    const TypedFactorCase& c = GetParam();
    EXPECT_EQ(run_tool(std::string("Y11\r") + c.keys), Outcome::script_ended);
    EXPECT_EQ(velocity_factor, c.factor);
    EXPECT_EQ(text(12, 40, 5), c.factor_text);
    EXPECT_EQ(text(14, 40, 7), c.feet_text);
    EXPECT_EQ(text(14, 51, 8), c.inches_text);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, CoaxTypedFactor,
    ::testing::Values(
        // The largest length the inputs allow still fits "### ft.".
        TypedFactorCase{".99\r1\r", 0.99f, " .99 ", "243 ft.", " 6.5 in."},
        TypedFactorCase{".09\r1500\r", 0.09f, " .09 ", "  0 ft.", " 0.2 in."},
        // Only three characters fit: 0.66 is taken as 0.6.
        TypedFactorCase{"0.66\r7.1\r", 0.6f, " .6  ", " 20 ft.", " 9.5 in."},
        // The length is held as a float before it is split: .1 / 12.3 * 246
        // evaluates just below 2 and is held as 2 exactly (split unrounded
        // it would be 1 ft 12.0 in.); at 9.6 MHz the inches are 6.75
        // exactly, shown rounded up (6.7 unrounded).
        TypedFactorCase{".1\r12.3\r", 0.1f, " .1  ", "  2 ft.", " 0.0 in."},
        TypedFactorCase{".1\r9.6\r", 0.1f, " .1  ", "  2 ft.", " 6.8 in."}));

TEST_F(CoaxTransformerTest, FourthVelocityCharacterOnlySoundsTheFullFieldTone) {
    EXPECT_EQ(run_tool("Y11\r0.66"), Outcome::script_ended);
    EXPECT_EQ(text(13, 47, 4), with_markers("0.6<"));
    EXPECT_EQ(tone_frequencies(), (std::vector<int>{600}));
}

TEST_F(CoaxTransformerTest, FrequencyRefusesLettersAtRow23Column34) {
    EXPECT_EQ(run_tool("Y1\rx"), Outcome::script_ended);
    expect_text(23, 34, "NUMBERS ONLY");
}

struct FrequencyCase {
    const char* typed;
    float stored;       // what design_frequency holds afterwards
    bool accepted;
    const char* feet_text;
    const char* inches_text;
};

void PrintTo(const FrequencyCase& c, std::ostream* out) { *out << "typed " << c.typed; }

class CoaxFrequency : public CoaxTransformerTest,
                      public ::testing::WithParamInterface<FrequencyCase> {};

TEST_P(CoaxFrequency, IsAcceptedFrom1To1500) {
    const FrequencyCase& c = GetParam();
    EXPECT_EQ(run_tool(std::string("Y1\r") + c.typed + "\r"), Outcome::script_ended);
    // Every typed value is stored at once, accepted or not.
    EXPECT_EQ(frequency, c.stored);
    if (c.accepted) {
        EXPECT_EQ(text(14, 40, 7), c.feet_text);
        EXPECT_EQ(text(14, 51, 8), c.inches_text);
    } else {
        EXPECT_EQ(text(8, 40, 9), repeat_glyph(9, Glyph::left_triangle));
        EXPECT_EQ(text(4, 25, 35), std::string(35, ' '));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, CoaxFrequency,
    ::testing::Values(FrequencyCase{"1", 1, true, "162 ft.", " 4.3 in."},
                      FrequencyCase{"1500", 1500, true, "  0 ft.", " 1.3 in."},
                      FrequencyCase{"14/2", 14, true, " 11 ft.", " 7.2 in."},
                      FrequencyCase{".5", 0.5f, false, "", ""},
                      FrequencyCase{"1501", 1501, false, "", ""},
                      FrequencyCase{"", 0, false, "", ""}));

TEST_F(CoaxTransformerTest, AnotherDrawsTheSelectionScreenAfresh) {
    EXPECT_EQ(run_tool("Y1\r14.2\rY"), Outcome::script_ended);
    expect_text(3, 29, "- SELECT COAX BY NUMBER -");
    // The frequency screen's frame and the result are gone.
    EXPECT_EQ(code(2, 2), ' ');
    EXPECT_EQ(text(14, 5, 9), std::string(9, ' '));
    EXPECT_EQ(text(23, 48, 3), with_markers("<<<"));
}

TEST_F(CoaxTransformerTest, TypedFactorShowsNoCableNameAndKeepsTheLastOne) {
    // First run: a cable from the table.
    EXPECT_EQ(run_tool("Y3\r14\rN"), Outcome::returned);
    EXPECT_EQ(coax_name, "RG11/U 75ohm.");
    EXPECT_EQ(velocity_factor, 0.66f);

    // A later run with a typed factor: the variables still hold the first
    // run's cable when the tool starts, the result line names no cable, and
    // coax_name keeps the last cable chosen from the table.
    backend.clear_tones();
    EXPECT_EQ(run_tool("Y11\r.75\r21.2\r"), Outcome::script_ended);
    expect_text(10, 13, "TYPE COAX              ->  ");
    EXPECT_EQ(text(10, 40, 38), std::string(38, ' '));
    expect_text(12, 40, " .75 ");
    expect_text(14, 40, "  8 ft.");
    expect_text(14, 51, " 8.4 in.");
    EXPECT_EQ(coax_name, "RG11/U 75ohm.");
    EXPECT_EQ(velocity_factor, 0.75f);
    EXPECT_EQ(frequency, 21.2f);
    EXPECT_EQ(feet, 8);
    EXPECT_EQ(inches, 8.433964f);
}

TEST_F(CoaxTransformerTest, VariablesKeepTheirValuesBetweenRuns) {
    EXPECT_EQ(run_tool("Y6\r14\rN"), Outcome::returned);
    EXPECT_EQ(run_tool("N"), Outcome::returned);
    EXPECT_EQ(coax_name, "RG58/U-foam 53.5ohm.");
    EXPECT_EQ(velocity_factor, 0.79f);
    EXPECT_EQ(frequency, 14);
    EXPECT_EQ(feet, 13);
    EXPECT_EQ(inches, 10.577145f);
}

}  // namespace

namespace {

// Through ToolsMenu, as the user meets it: the cable of one run is still
// held when the tool is entered again.
class CoaxTransformerFromToolsMenu : public ConsoleTest {};

TEST_F(CoaxTransformerFromToolsMenu, KeepsCableAndVelocityFactorBetweenRuns) {
    ProgramVariables variables;
    backend.type("61Y2\r14\rN" "1Y11\r.75\r21.2\rN" "77");
    EXPECT_EQ(run([&] { run_program(variables); }), Outcome::exit_screen);
    EXPECT_EQ(variables.coax_name, "RG8/U-foam 52ohm.");
    EXPECT_EQ(variables.velocity_factor, 0.75f);
    EXPECT_EQ(variables.design_frequency, 21.2f);
    EXPECT_EQ(variables.quarter_wave_feet, 8);
    EXPECT_EQ(variables.quarter_wave_inches, 8.433964f);
}

}  // namespace
