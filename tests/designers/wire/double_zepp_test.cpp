// The double zepp and extended double zepp designers: their pages, figures,
// frequency range, again-question and the frequency they leave behind.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "designers/wire/double_zepp.h"
#include "shell/menus.h"
#include "support/console_fixture.h"

namespace {

using Designer = void (*)(ProgramVariables&);


// Runs either designer directly through a function pointer, since both share one signature and one
// sequence: help page with the frequency prompt, result screen, again-question. Unlike the
// vertical's help page, this one asks no Y or N, so the keys begin with the frequency.
class ZeppTest : public ConsoleTest {
protected:
    ZeppTest() { design_frequency = 7.5f; }

    Outcome run_designer(Designer designer, std::string_view keys) {
        backend.type(keys);
        return run([&] { designer(variables); });
    }
    ProgramVariables variables;
    float& design_frequency = variables.design_frequency;
};

// Holds what differs between the two designers' pages; the rest of what ZeppPageTest checks is
// common to both.
struct ZeppPage {
    std::string name;
    Designer designer;
    std::string title;        // row 3, column 31
    std::string first_line;   // row 5, column 4
    int last_line_row;        // rows below it stay empty down to row 14
    std::string result_title; // row 3, column 28
};

void PrintTo(const ZeppPage& page, std::ostream* out) { *out << page.name; }

class ZeppPageTest : public ZeppTest, public ::testing::WithParamInterface<ZeppPage> {};

TEST_P(ZeppPageTest, HelpPageUnderTheFrequencyPrompt) {
    const ZeppPage& page = GetParam();
    EXPECT_EQ(run_designer(page.designer, ""), Outcome::script_ended);

    EXPECT_EQ(code(2, 2), code_of(Glyph::double_top_left));
    EXPECT_EQ(text(3, 31, static_cast<int>(page.title.size())), page.title);
    EXPECT_EQ(text(5, 4, static_cast<int>(page.first_line.size())), page.first_line);
    // The double zepp's text ends in row 13, the extended one's in row 12. This loop covers the
    // rows with text, and the next one compares the rest down to row 14 with row 4, which holds
    // none.
    for (int line_row = 6; line_row <= page.last_line_row; ++line_row) {
        EXPECT_EQ(text(line_row, 4, 3), "   ") << "each line starts with three blanks";
        EXPECT_NE(text(line_row, 7, 1), " ") << "row " << line_row << " has text";
    }
    for (int empty_row = page.last_line_row + 1; empty_row <= 14; ++empty_row) {
        EXPECT_EQ(row(empty_row), row(4)) << "row " << empty_row << " is empty";
    }
    expect_text(20, 15, "ENTER YOUR YOUR FREQUENCY IN MHZ.---> ");
    EXPECT_TRUE(waits_in_field(20, 55));
}

TEST_P(ZeppPageTest, ResultScreenHasTheDipoleSketchAndAgainQuestion) {
    const ZeppPage& page = GetParam();
    EXPECT_EQ(run_designer(page.designer, "14.2\r"), Outcome::script_ended);

    EXPECT_EQ(text(3, 28, static_cast<int>(page.result_title.size())), page.result_title);
    expect_text(10, 38, "O-O-O");
    expect_text(8, 36, "insulator");
    expect_text(15, 22, "- DESIGN FREQUENCY ->     14.200 mhz.");
    expect_text(22, 29, " USE IT AGAIN  Y or N ");
    // The question's 22 characters take columns 29 to 50 of the bottom edge, so the edge glyphs
    // must still stand in columns 28 and 51.
    EXPECT_EQ(code(22, 28), code_of(Glyph::double_horizontal));
    EXPECT_EQ(code(22, 51), code_of(Glyph::double_horizontal)) << "the frame edge goes on after the question";
}

TEST_P(ZeppPageTest, RefusedKeyShowsOutOfRangeWithTones) {
    // The letter is refused as it is typed, before Enter, and that brings the message and the
    // tones. A complete number outside the range is turned down silently instead.
    EXPECT_EQ(run_designer(GetParam().designer, "1a"), Outcome::script_ended);
    expect_text(22, 34, " OUT OF RANGE ");
    EXPECT_EQ(tone_frequencies(), kRefusedTones);
}

TEST_P(ZeppPageTest, FrequencyOutsideItsRangeBringsThePromptBackSilently) {
    const Designer designer = GetParam().designer;
    // 1.79 and 31 pass the prompt's own 1 to 1200 but not 1.8 to 30; 1300
    // and 0 are refused by the prompt itself.
    for (const std::string refused : {"1.79", "31", "30.01", "1300", "0", "."}) {
        // Starts the record of tones afresh, so that the check at the end of the loop speaks of
        // this value alone.
        backend.clear_tones();
        EXPECT_EQ(run_designer(designer, refused + "\r"), Outcome::script_ended) << refused;
        EXPECT_EQ(text(3, 31, 4), GetParam().title.substr(0, 4)) << refused << ": still the page";
        EXPECT_TRUE(waits_in_field(20, 55)) << refused << ": the field again";
        // Column 40 lies within columns 34 to 47, where OUT OF RANGE would stand.
        EXPECT_EQ(code(22, 40), code_of(Glyph::double_horizontal)) << refused << ": no message";
        EXPECT_TRUE(backend.tones().empty()) << refused;
    }
    // Two refusals in a row within one run: the prompt keeps asking, and then the upper limit of
    // 30 itself is accepted.
    EXPECT_EQ(run_designer(designer, "1.79\r31\r30\r"), Outcome::script_ended);
    expect_text(15, 46, "  30.000 mhz.");
}

TEST_P(ZeppPageTest, EachTypedFrequencyIsLeftInDesignFrequency) {
    const Designer designer = GetParam().designer;
    // 31 passes the prompt's own limits and is stored before the designer's limit of 30 turns it
    // down, so the variable no longer holds the 7.5 it started with.
    EXPECT_EQ(run_designer(designer, "31\r"), Outcome::script_ended);
    EXPECT_EQ(design_frequency, 31.0f) << "also a frequency refused for its range";

    // Two designs in one run: 14.2 is replaced by 3.5, and N leaves that last value in place for
    // the caller.
    EXPECT_EQ(run_designer(designer, "14.2\rY3.5\rN"), Outcome::returned);
    EXPECT_EQ(design_frequency, 3.5f);
}

TEST_P(ZeppPageTest, AgainQuestionLoopsOnYAndReturnsOnN) {
    const ZeppPage& page = GetParam();
    EXPECT_EQ(run_designer(page.designer, "14.2\rx"), Outcome::script_ended);
    EXPECT_EQ(tone_frequencies(), kWrongKeyTones);

    // Y goes back to the whole help page and not just to the frequency field, so the page title
    // stands in row 3 again.
    EXPECT_EQ(run_designer(page.designer, "14.2\ry"), Outcome::script_ended);
    EXPECT_EQ(text(3, 31, static_cast<int>(page.title.size())), page.title);

    // Returning does not clear the screen, so the second design's panel can still be read.
    EXPECT_EQ(run_designer(page.designer, "14.2\rY20\rn"), Outcome::returned);
    expect_text(15, 46, "  20.000 mhz.");
}

INSTANTIATE_TEST_SUITE_P(
    Designers, ZeppPageTest,
    ::testing::Values(
        ZeppPage{"DoubleZepp", design_double_zepp, "- DOUBLE ZEPP -",
                 "   Double Zepp, also known as    TWO HALF WAVES IN PHASE     or ", 13,
                 "-=- DOUBLE ZEP ANTENNA -=-"},
        ZeppPage{"ExtendedDoubleZepp", design_extended_double_zepp, "DOUBLE EXTENDED ZEPP",
                 "   A double Zepp becomes a extended double Zepp when you make its wires", 12,
                 "DOUBLE EXTENDED ZEPP"}),
    [](const auto& info) { return info.param.name; });

// The shared page test compares this line only as far as first_line reaches; here the comparison
// goes one cell further.
TEST_F(ZeppTest, DoubleZeppFirstLineKeepsItsBlanks) {
    run_designer(design_double_zepp, "");
    // Four blanks before TWO, five before "or", one at the end.
    expect_text(5, 4, "   Double Zepp, also known as    TWO HALF WAVES IN PHASE     or  ");
    EXPECT_EQ(code(5, 67), ' ');
}

// The texts are fixed-width blocks with their leading blanks: three places for the feet, four for
// the inches. One leg text serves both rows, because the two legs are equal.
struct ZeppFigures {
    std::string name;
    Designer designer;
    std::string keys;
    std::string frequency;    // row 15, column 46
    std::string leg_feet;     // rows 17 and 19, column 20
    std::string leg_inches;   // rows 17 and 19, column 28
    std::string total_feet;   // row 19, column 50
    std::string total_inches; // row 19, column 62
};

void PrintTo(const ZeppFigures& figures, std::ostream* out) { *out << figures.name; }

class ZeppFiguresTest : public ZeppTest, public ::testing::WithParamInterface<ZeppFigures> {};

TEST_P(ZeppFiguresTest, PanelShowsLegsAndTotal) {
    const ZeppFigures& expected = GetParam();
    EXPECT_EQ(run_designer(expected.designer, expected.keys), Outcome::script_ended);

    // The double zepp at 14.2 MHz: 984 / 14.2 is 69.2958 ft, shown as 69 ft 3.5 in, and half of it
    // is 34.6479 ft, shown as 34 ft 7.8 in. The extended one starts from the leg: 629.76 / 14.2 is
    // 44.3493 ft, or 44 ft 4.2 in, and twice that is 88.6986 ft, or 88 ft 8.4 in.
    EXPECT_EQ(text(15, 46, 13), expected.frequency);
    EXPECT_EQ(text(17, 20, 7), expected.leg_feet);
    EXPECT_EQ(text(17, 28, 8), expected.leg_inches);
    EXPECT_EQ(text(19, 20, 7), expected.leg_feet);
    EXPECT_EQ(text(19, 28, 8), expected.leg_inches);
    // The total is rounded on its own and not added up from the displayed legs: at 5.27 MHz two
    // legs of 119 ft 6.0 in stand beside 238 ft 12.0 in.
    EXPECT_EQ(text(19, 50, 7), expected.total_feet);
    EXPECT_EQ(text(19, 62, 8), expected.total_inches);
}

// Double zepp: 984 / F rounded to float, the leg half of it. Extended: the
// float 629.760009765625 / F rounded to float, the total twice the leg.
INSTANTIATE_TEST_SUITE_P(
    Frequencies, ZeppFiguresTest,
    ::testing::Values(
        // The float 1.8 itself is accepted: 546.66669 ft and 273.33334 ft.
        ZeppFigures{"DoubleZeppAt1_8", design_double_zepp, "1.8\r", "   1.800 mhz.", "273 ft.",
                    " 4.0 in.", "546 ft.", " 8.0 in."},
        // 32.8 ft (32.799999) and 16.4 ft.
        ZeppFigures{"DoubleZeppAt30", design_double_zepp, "30\r", "  30.000 mhz.", " 16 ft.",
                    " 4.8 in.", " 32 ft.", " 9.6 in."},
        ZeppFigures{"DoubleZeppAt14_2", design_double_zepp, "14.2\r", "  14.200 mhz.", " 34 ft.",
                    " 7.8 in.", " 69 ft.", " 3.5 in."},
        // 409.99997 ft: 12.0 inches beside 409 whole feet, nothing carried.
        ZeppFigures{"DoubleZeppAt2_4", design_double_zepp, "2.4\r", "   2.400 mhz.", "204 ft.",
                    "12.0 in.", "409 ft.", "12.0 in."},
        // 349.86667 ft a leg; 699.73334 ft still fits three feet digits.
        ZeppFigures{"ExtendedAt1_8", design_extended_double_zepp, "1.8\r", "   1.800 mhz.",
                    "349 ft.", "10.4 in.", "699 ft.", " 8.8 in."},
        // 20.992001 ft and 41.984001 ft.
        ZeppFigures{"ExtendedAt30", design_extended_double_zepp, "30\r", "  30.000 mhz.", " 20 ft.",
                    "11.9 in.", " 41 ft.", "11.8 in."},
        ZeppFigures{"ExtendedAt14_2", design_extended_double_zepp, "14.2\r", "  14.200 mhz.",
                    " 44 ft.", " 4.2 in.", " 88 ft.", " 8.4 in."},
        // 238.99811 ft total: 12.0 inches beside 238 feet.
        ZeppFigures{"ExtendedAt5_27", design_extended_double_zepp, "5.27\r", "   5.270 mhz.",
                    "119 ft.", " 6.0 in.", "238 ft.", "12.0 in."},
        // The float constant 629.760009765625 makes the leg 195.45625 ft and
        // the total 390.9125 ft, 10.950073 in; 629.76 held more closely would
        // give 390.91248 ft and 10.9 in.
        ZeppFigures{"ExtendedAt3_222", design_extended_double_zepp, "3.222\r", "   3.222 mhz.",
                    "195 ft.", " 5.5 in.", "390 ft.", "11.0 in."}),
    [](const auto& info) { return info.param.name; });

struct MenuEntry {
    std::string name;
    // Typed on the wire menu, after the 1 that opens it from the main menu.
    std::string key;
};

class ZeppFromMenuTest : public ConsoleTest, public ::testing::WithParamInterface<MenuEntry> {};

TEST_P(ZeppFromMenuTest, NReturnsToWireMenuLeavingTheFrequency) {
    ProgramVariables variables;
    backend.type("1" + GetParam().key);
    backend.type("30\r");
    backend.type("N");
    // The designer has returned by then; the script ends because the wire menu is waiting for
    // another key.
    EXPECT_EQ(run([&] { run_program(variables); }), Outcome::script_ended);
    expect_text(5, 34, "- MAIN MENU  3 -");
    // Unlike the vertical, which keeps its frequency to itself, these designers write into the
    // caller's variables, and the 30 has to survive the return to the menu.
    EXPECT_EQ(variables.design_frequency, 30.0f);
}

INSTANTIATE_TEST_SUITE_P(Entries, ZeppFromMenuTest,
                         ::testing::Values(MenuEntry{"DoubleZepp", "2"},
                                           MenuEntry{"ExtendedDoubleZepp", "3"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
