// The quarter-wave matching section on the scripted console: help page and
// input panel, the impedance limits and the matching-section figure.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/console_fixture.h"
#include "tools/feedline/q_match.h"

namespace {

class QMatchTest : public ConsoleTest {
protected:
    Outcome run_tool(const std::string& keys) {
        backend.type(keys);
        return run([&] { q_match_tool(variables); });
    }
    QMatchTest() { frequency = 14.2f; }
    ProgramVariables variables;
    float& frequency = variables.design_frequency;
};

TEST_F(QMatchTest, HelpPageWithTheInputPanelOnIt) {
    EXPECT_EQ(run_tool(""), Outcome::script_ended);
    expect_text(3, 31, "- 1/4 WAVE `Q' MATCH -");
    expect_text(5, 4, "A 'Q 'match is a linear transformer used to transform impedances from ");
    EXPECT_EQ(text(14, 3, 75), std::string(75, ' '));  // the tenth line is empty
    EXPECT_EQ(code(2, 2), code_of(Glyph::double_top_left));
    expect_frame(10, 70, 15, 20);
    expect_text(16, 17, "ENTER ANTENNA IMPEDANCE ->  ");
    EXPECT_EQ(text(16, 45, 5), repeat_glyph(5, Glyph::left_triangle));
    EXPECT_EQ(text(17, 18, 27), std::string(27, ' '));  // not asked yet
}

struct ImpedanceCase {
    const char* antenna;
    const char* line;
    const char* shown;  // row 19, column 54
};

void PrintTo(const ImpedanceCase& c, std::ostream* out) { *out << c.antenna << " / " << c.line; }

class QMatchImpedance : public QMatchTest, public ::testing::WithParamInterface<ImpedanceCase> {};

TEST_P(QMatchImpedance, ShowsTheMatchingSection) {
    const ImpedanceCase& c = GetParam();
    EXPECT_EQ(run_tool(std::string(c.antenna) + "\r" + c.line + "\r"), Outcome::script_ended);
    expect_text(17, 18, "ENTER LINE IMPEDANCE   ->  ");
    expect_text(19, 15, "MATCHING SECTION IMPEDANCE IN OHMS ->  ");
    EXPECT_EQ(text(19, 54, 11), c.shown);
    expect_text(22, 29, " AGAIN  Y  OR  N  >>>>> ");
    EXPECT_EQ(foreground(19, 54), code_of(Colour::light_grey));
    EXPECT_EQ(frequency, 14.2f);  // passed in, never used
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, QMatchImpedance,
    ::testing::Values(ImpedanceCase{"37.5", "75", "  53.0 OHMS"},
                      // The largest inputs still fit the template.
                      ImpedanceCase{"2000", "999", "1413.5 OHMS"},
                      ImpedanceCase{"1", "1", "   1.0 OHMS"},
                      ImpedanceCase{"300", "50", " 122.5 OHMS"},
                      // The product is held as a float before its root is
                      // taken: 152.05000 shows as 152.1 (the root of the
                      // unrounded product, 152.04999, would show 152.0).
                      ImpedanceCase{"24.7", "936", " 152.1 OHMS"},
                      // A line impedance of 1000 cannot be typed: the fourth
                      // character is dropped, leaving 100.
                      ImpedanceCase{"100", "1000", " 100.0 OHMS"}));

// Out-of-range values: the markers are drawn again over what was typed and
// the same field is read again, with no message and no tone.
struct ReadAgainCase {
    const char* keys;
    int row;
    int marker_count;
};

void PrintTo(const ReadAgainCase& c, std::ostream* out) { *out << "keys " << c.keys; }

class QMatchReadAgain : public QMatchTest, public ::testing::WithParamInterface<ReadAgainCase> {};

TEST_P(QMatchReadAgain, RedrawsTheMarkers) {
    const ReadAgainCase& c = GetParam();
    EXPECT_EQ(run_tool(c.keys), Outcome::script_ended);
    EXPECT_EQ(text(c.row, 45, c.marker_count), repeat_glyph(c.marker_count, Glyph::left_triangle));
    EXPECT_TRUE(waits_in_field(c.row, 45));
    EXPECT_EQ(text(19, 15, 10), std::string(10, ' '));
    EXPECT_TRUE(backend.tones().empty());
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, QMatchReadAgain,
                         ::testing::Values(ReadAgainCase{"2001\r", 16, 5},
                                           ReadAgainCase{"0\r", 16, 5},
                                           ReadAgainCase{"\r", 16, 5},
                                           ReadAgainCase{"50\r0\r", 17, 4},
                                           ReadAgainCase{"50\r\r", 17, 4}));

TEST_F(QMatchTest, LineFieldTakesThreeCharacters) {
    EXPECT_EQ(run_tool("50\r1000"), Outcome::script_ended);
    EXPECT_EQ(text(17, 45, 4), with_markers("100<"));
    EXPECT_EQ(tone_frequencies(), (std::vector<int>{600}));
}

TEST_F(QMatchTest, RefusedCharacterShowsNumbersOnlyAtRow23Column34) {
    EXPECT_EQ(run_tool("5a"), Outcome::script_ended);
    expect_text(23, 34, "NUMBERS ONLY");
    EXPECT_EQ(tone_frequencies(), (std::vector<int>{200, 400, 600}));
}

TEST_F(QMatchTest, AgainShowsTheHelpPageAndAsksAfresh) {
    EXPECT_EQ(run_tool("37.5\r75\rY"), Outcome::script_ended);
    expect_text(3, 31, "- 1/4 WAVE `Q' MATCH -");
    EXPECT_EQ(text(16, 45, 5), repeat_glyph(5, Glyph::left_triangle));
    EXPECT_EQ(text(19, 15, 10), std::string(10, ' '));
    EXPECT_EQ(text(22, 29, 24), repeat_glyph(24, Glyph::double_horizontal));  // the page frame's edge again
}

TEST_F(QMatchTest, NoReturnsToTheMenu) {
    EXPECT_EQ(run_tool("37.5\r75\rN"), Outcome::returned);
}

}  // namespace
