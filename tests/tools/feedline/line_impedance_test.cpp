// The ladder-line and coax impedance tool on the scripted console: the
// gauge calculator, both line kinds, their field limits, the figures, and
// the program-wide variables it writes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/console_fixture.h"
#include "tools/feedline/line_impedance.h"
#include "model/feedline/wire_gauge.h"

namespace {

std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

class LineImpedanceTest : public ConsoleTest {
protected:
    Outcome run_tool(const std::string& keys) {
        backend.type(keys);
        return run([&] { line_impedance_tool(variables); });
    }
    // Program-wide variables, with values an earlier run might have left.
    LineImpedanceTest() {
        frequency = 7;
        gauge = 99;
        ladder_line_impedance = 999;
        spacing = 99;
    }
    ProgramVariables variables;
    float& frequency = variables.design_frequency;
    float& gauge = variables.wire_gauge;
    float& ladder_line_impedance = variables.ladder_line_impedance;
    float& spacing = variables.line_spacing;
};

TEST_F(LineImpedanceTest, FirstScreenAsksForTheWireCalculator) {
    EXPECT_EQ(run_tool(""), Outcome::script_ended);
    expect_frame(2, 78, 2, 22);
    expect_text(4, 23, "- LADDER OR COAX LINES IMPEDANCE -");
    expect_text(8, 15, "NEED WIRE CALCULATOR  Y  or  N");
    EXPECT_EQ(text(23, 30, 30), blanks(30));  // the question has no prompt
}

struct GaugeCase {
    const char* gauge;
    float stored;
    const char* radius_line;  // row 12 from column 15
};

void PrintTo(const GaugeCase& c, std::ostream* out) { *out << "gauge " << c.gauge; }

class LineImpedanceGauge : public LineImpedanceTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(LineImpedanceGauge, ShowsTheRadius) {
    const GaugeCase& c = GetParam();
    EXPECT_EQ(run_tool(std::string("Y") + c.gauge + "\r"), Outcome::script_ended);
    expect_text(8, 15, "CALCULATES 8 TO 30 GAUGE WIRE. ENTER SIZE ->");
    EXPECT_EQ(text(12, 15, 49), c.radius_line);
    expect_text(14, 15, "LADDER LINE ?  Y or N          ");
    EXPECT_EQ(gauge, c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    WireGaugeTable, LineImpedanceGauge,
    ::testing::Values(GaugeCase{"8", 8, "HERE IS THE RADIUS OF  8 GAUGE WIRE  .064 RADIUS "},
                      GaugeCase{"14", 14, "HERE IS THE RADIUS OF  14 GAUGE WIRE  .032 RADIUS"},
                      GaugeCase{"30", 30, "HERE IS THE RADIUS OF  30 GAUGE WIRE  .005 RADIUS"},
                      // A full stop after the digit still reads as 8.
                      GaugeCase{"8.", 8, "HERE IS THE RADIUS OF  8 GAUGE WIRE  .064 RADIUS "}));

TEST_F(LineImpedanceTest, GaugeFieldRefusesLettersWithoutAMessage) {
    EXPECT_EQ(run_tool("Ya"), Outcome::script_ended);
    EXPECT_EQ(tone_frequencies(), (std::vector<int>{200, 400, 600}));
    EXPECT_EQ(text(23, 1, 80), blanks(80));
}

TEST_F(LineImpedanceTest, LadderLineWith14GaugeAt6Inches) {
    EXPECT_EQ(run_tool("Y14\rY6\r"), Outcome::script_ended);
    // The gauge lines and the question are erased.
    EXPECT_EQ(text(8, 15, 56), blanks(56));
    EXPECT_EQ(text(12, 15, 58), blanks(58));
    expect_text(6, 24, "FIGURE IMPEDANCE FOR LADDER LINE");
    expect_text(10, 10, "ENTER SPACING BETWEEN WIRES ->");
    EXPECT_EQ(text(10, 43, 7), with_markers("6<< in."));
    expect_text(14, 10, "ENTER RADIUS OF CONDUCTOR    ->");
    expect_text(14, 41, "  .032 -  14 - GAUGE WIRE");
    expect_text(18, 10, "THE IMPEDANCE FOR THIS LINE IS ->");
    expect_text(18, 52, " 627.1 ohms.");
    expect_text(23, 27, "USE AGAIN  Y  OR  N  >>>>>");
    EXPECT_EQ(foreground(18, 53), code_of(Colour::light_grey));
    EXPECT_EQ(gauge, 14);
    EXPECT_EQ(spacing, 6);
    EXPECT_EQ(ladder_line_impedance, 627.080444f);
}

TEST_F(LineImpedanceTest, LadderLineWithTypedRadius) {
    EXPECT_EQ(run_tool("NY2\r.05\r"), Outcome::script_ended);
    expect_text(14, 43, ".05 in.");
    expect_text(18, 52, " 442.2 ohms.");
    EXPECT_EQ(gauge, 99);  // no gauge looked up
    EXPECT_EQ(spacing, 2);
    EXPECT_EQ(ladder_line_impedance, 442.168579f);
}

// A pair of dimensions that makes no line is refused without a message and
// read again from its first field: the spacing, or the shield. The second
// field then follows as usual, typed or shown from the gauge.
struct NoLineCase {
    const char* name;
    const char* refused;   // keys up to the refused pair
    const char* accepted;  // keys of the pair read again
    int row;               // where the impedance stands
    int column;
    const char* shown;
    const char* second_field;  // row 14 behind its prompt, once the pair is accepted
};

void PrintTo(const NoLineCase& c, std::ostream* out) { *out << c.name; }

class LineImpedanceNoLine : public LineImpedanceTest,
                            public ::testing::WithParamInterface<NoLineCase> {};

TEST_P(LineImpedanceNoLine, IsReadAgainFromTheFirstField) {
    const NoLineCase& c = GetParam();
    EXPECT_EQ(run_tool(c.refused), Outcome::script_ended);
    // Waiting in the first field again, its markers drawn anew, no figure.
    EXPECT_EQ(text(10, c.column == 52 ? 43 : 51, 3), with_markers("<<<"));
    EXPECT_TRUE(waits_in_field(10, c.column == 52 ? 43 : 51));
    EXPECT_EQ(text(18, 10, 20), blanks(20));
    EXPECT_TRUE(backend.tones().empty());

    EXPECT_EQ(run_tool(std::string(c.refused) + c.accepted), Outcome::script_ended);
    EXPECT_EQ(text(c.row, c.column, 12), c.shown);
    const std::string second_field = with_markers(c.second_field);
    EXPECT_EQ(text(14, c.column == 52 ? 41 : 49, static_cast<int>(second_field.size())),
              second_field);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, LineImpedanceNoLine,
    ::testing::Values(
        // Wires .01 in apart with a 1 in radius overlap; so do wires one
        // diameter apart (they touch).
        NoLineCase{"ladder_overlapping", "NY.01\r1\r", "6\r.05\r", 18, 52, " 573.9 ohms.",
                   "  .05 in."},
        NoLineCase{"ladder_touching", "NY.1\r.05\r", ".2\r.05\r", 18, 52, " 166.2 ohms.",
                   "  .05 in."},
        // 14 gauge has a radius of .032 in: .05 in is less than its diameter.
        NoLineCase{"ladder_from_the_gauge", "Y14\rY.05\r", "6\r", 18, 52, " 627.1 ohms.",
                   "  .032 -  14 - GAUGE WIRE"},
        NoLineCase{"coax_inner_wider", "NN.25\r.3\r", ".25\r.1\r", 18, 57, "  54.9 ohms.",
                   "  .1<<  in."},
        NoLineCase{"coax_inner_as_wide", "NN.25\r.25\r", ".25\r.1\r", 18, 57, "  54.9 ohms.",
                   "  .1<<  in."},
        // 14 gauge is .064 in across: a .05 in shield cannot hold it.
        NoLineCase{"coax_from_the_gauge", "Y14\rN.05\r", ".25\r", 18, 57, "  81.5 ohms.",
                   "  .064 -  14 - GAUGE WIRE"}));

TEST_F(LineImpedanceTest, RatioIsTakenAsEvaluatedNotHeldAsAFloat) {
    // 9.2 / .293 goes into the logarithm unrounded, which shows in the
    // impedance kept for later: 413.149994 (a ratio held as a float first
    // would give 413.149963).
    EXPECT_EQ(run_tool("NY9.2\r.293\r"), Outcome::script_ended);
    expect_text(18, 52, " 413.1 ohms.");
    EXPECT_EQ(ladder_line_impedance, 413.149994f);
}

struct CoaxCase {
    const char* keys;  // after "NN": shield diameter, inner conductor
    const char* shown;  // row 18, column 57
    float shield;
};

void PrintTo(const CoaxCase& c, std::ostream* out) { *out << "keys " << c.keys; }

class LineImpedanceCoax : public LineImpedanceTest, public ::testing::WithParamInterface<CoaxCase> {};

TEST_P(LineImpedanceCoax, ShowsTheImpedance) {
    const CoaxCase& c = GetParam();
    EXPECT_EQ(run_tool(std::string("NN") + c.keys), Outcome::script_ended);
    expect_text(6, 30, "- FIGURE COAX LINE -");
    expect_text(10, 10, "ENTER INNER DIAMETER OF OUTER SHIELD ->");
    expect_text(10, 57, "in.");
    expect_text(14, 10, "ENTER DIAMETER OF INNER CONDUCTOR    ->");
    expect_text(14, 57, "in.");
    expect_text(18, 10, "THE IMPEDANCE FOR THIS COAX IS       ->");
    EXPECT_EQ(text(18, 57, 12), c.shown);
    expect_text(23, 27, "USE AGAIN  Y  or  N  >>>>>");
    EXPECT_EQ(spacing, c.shield);
    EXPECT_EQ(ladder_line_impedance, 999);  // only ladder line sets it
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, LineImpedanceCoax,
                         // The impedance of an air-spaced line, 138 log10(D / d):
                         // RG-8's geometry gives 72.5 ohms.
                         ::testing::Values(CoaxCase{"6\r.001\r", " 521.4 ohms.", 6},
                                           CoaxCase{".285\r.085\r", "  72.5 ohms.", 0.285f}));

TEST_F(LineImpedanceTest, CoaxWith14GaugeUsesTheDiameter) {
    EXPECT_EQ(run_tool("Y14\rN.4\r"), Outcome::script_ended);
    EXPECT_EQ(text(8, 15, 61), blanks(61));
    EXPECT_EQ(text(12, 15, 60), blanks(60));
    expect_text(14, 51, ".064 -  14 - GAUGE WIRE");
    expect_text(18, 57, " 109.7 ohms.");
    EXPECT_EQ(spacing, 0.4f);
}

// Every field's limits. A value out of range is read again: its markers
// show again (the step is drawn anew); an accepted value leads on to what
// comes next. In the expected texts "<" stands for a marker.
struct LimitCase {
    const char* keys;
    int row;
    int column;
    const char* expected;
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << "keys " << c.keys; }

class LineImpedanceLimits : public LineImpedanceTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LineImpedanceLimits, AcceptOrReadAgain) {
    const LimitCase& c = GetParam();
    EXPECT_EQ(run_tool(c.keys), Outcome::script_ended);
    const std::string expected = with_markers(c.expected);
    EXPECT_EQ(text(c.row, c.column, static_cast<int>(expected.size())), expected);
    EXPECT_TRUE(backend.tones().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LineImpedanceLimits,
    ::testing::Values(
        // gauge, 8 to 30
        LimitCase{"Y7\r", 8, 60, "<<<"}, LimitCase{"Y31\r", 8, 60, "<<<"},
        LimitCase{"Y\r", 8, 60, "<<<"}, LimitCase{"Y8\r", 12, 15, "HERE IS"},
        LimitCase{"Y30\r", 12, 15, "HERE IS"},
        // spacing, 0.01 to 12
        LimitCase{"NY.00\r", 10, 43, "<<< in."}, LimitCase{"NY13\r", 10, 43, "<<< in."},
        LimitCase{"NY12\r", 14, 43, "<<< in."}, LimitCase{"NY.01\r", 14, 43, "<<< in."},
        // radius, 0.01 to 1
        // (the fourth typed character stays between the markers and "in.")
        LimitCase{"NY6\r.009\r", 14, 43, "<<<9in."},
        LimitCase{"NY6\r1.01\r", 14, 43, "<<<1in."},
        LimitCase{"NY6\r.01\r", 18, 52, " 766.8 ohms."}, LimitCase{"NY6\r1\r", 18, 52, " 214.8 ohms."},
        // shield diameter, 0.01 to 6
        LimitCase{"NN.009\r", 10, 51, "<<<<  in."},
        LimitCase{"NN6.01\r", 10, 51, "<<<<  in."},
        LimitCase{"NN.01\r", 14, 51, "<<<<  in."},
        LimitCase{"NN6\r", 14, 51, "<<<<  in."},
        // inner conductor, 0.001 to 1
        LimitCase{"NN6\r.000\r", 14, 51, "<<<<  in."},
        LimitCase{"NN6\r1.01\r", 14, 51, "<<<<  in."},
        LimitCase{"NN6\r1\r", 18, 57, " 107.4 ohms."}));

TEST_F(LineImpedanceTest, ErrorTextOfTheDimensionFields) {
    EXPECT_EQ(run_tool("NY6a"), Outcome::script_ended);
    expect_text(23, 34, "NUMBERS ONLY");
}

TEST_F(LineImpedanceTest, UseAgainStartsAfreshAndForgetsTheGauge) {
    EXPECT_EQ(run_tool("Y14\rY6\rYNY6\r"), Outcome::script_ended);
    // The second pass declined the calculator, so the radius is typed.
    expect_text(14, 10, "ENTER RADIUS OF CONDUCTOR    ->");
    EXPECT_EQ(text(14, 43, 7), with_markers("<<< in."));
    EXPECT_EQ(text(18, 10, 33), blanks(33));
}

TEST_F(LineImpedanceTest, NoAfterEitherLineReturns) {
    EXPECT_EQ(run_tool("NY6\r1\rN"), Outcome::returned);
    EXPECT_EQ(run_tool("NN6\r1\rN"), Outcome::returned);
}

}  // namespace
