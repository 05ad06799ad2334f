// The five-element Yagi designer: its page and frequency field, the figures
// of elements, spacings and boom at their places, the sketch and tables, the
// range it accepts, its again-question and the frequency it leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "designers/beam/yagi.h"
#include "support/console_fixture.h"

namespace {

class YagiTest : public ConsoleTest {
protected:
    Outcome run_yagi(std::string_view keys) {
        backend.type(keys);
        return run([&] { design_yagi(variables); });
    }

    bool on_help_page() const { return text(3, 31, 12) == "YAGHI DESIGN"; }
    bool on_result_screen() const { return text(3, 21, 25) == "5 ELEMENT YAGHI BEAM FOR "; }
    // The field is open and empty: its nine marks are all there.
    bool field_waiting() const {
        for (int column = 52; column <= 60; ++column) {
            if (code(18, column) != code_of(Glyph::left_triangle)) return false;
        }
        return waits_in_field(18, 52);
    }

    ProgramVariables variables;
    float& design_frequency = variables.design_frequency;
    // What the menus hold before the designer runs.
    YagiTest() { design_frequency = 7.5f; }
};

TEST_F(YagiTest, HelpPageWithFrequencyField) {
    EXPECT_EQ(run_yagi(""), Outcome::script_ended);

    EXPECT_TRUE(on_help_page());
    expect_marks({{5, 4, "     This screen allows you to input the frequency you wish to design "},
                  {14, 4, "    FREQUENCYS ARE LIMITED TO 1.8 mhz. to 1300 mhz. "},
                  // The prompt box.
                  {16, 8, double_frame_top(63)},
                  {17, 8, glyph(Glyph::double_vertical)},
                  {19, 72, glyph(Glyph::double_vertical)},
                  {20, 8, double_frame_bottom(63)},
                  {18, 22, "ENTER FREQUENCY IN MHZ. ->"},
                  {18, 52, repeat_glyph(9, Glyph::left_triangle)},
                  {18, 61, " "}});
    for (int line_row = 6; line_row <= 11; ++line_row) {
        EXPECT_NE(row(line_row), "") << "a line of the page on row " << line_row;
    }
    EXPECT_EQ(text(13, 4, 74), std::string(74, ' ')) << "line 9 is empty";
    EXPECT_TRUE(field_waiting());
    EXPECT_FALSE(on_result_screen());
}

// The figures of one design, each at its place on the result screen.
struct YagiFigures {
    std::string keys;
    std::string frequency;                // bare, after the title at row 3
    std::array<std::string, 5> elements;  // rows 7 to 11 from column 63: feet, inches
    std::array<std::string, 4> spacings;  // rows 16 to 19 from column 63
    std::string boom;                     // row 18 from column 38
};

void PrintTo(const YagiFigures& figures, std::ostream* out) {
    *out << ::testing::PrintToString(figures.keys);
}

class YagiFiguresTest : public YagiTest, public ::testing::WithParamInterface<YagiFigures> {};

TEST_P(YagiFiguresTest, ShowsEveryLengthInFeetAndInches) {
    const YagiFigures& expected = GetParam();
    EXPECT_EQ(run_yagi(expected.keys), Outcome::script_ended) << "waits at the again-question";

    ASSERT_TRUE(on_result_screen());
    EXPECT_EQ(text(3, 21, static_cast<int>(25 + expected.frequency.size() + 5)),
              "5 ELEMENT YAGHI BEAM FOR " + expected.frequency + " MHZ.");
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(text(7 + index, 63, 11), expected.elements[static_cast<std::size_t>(index)])
            << "element row " << 7 + index;
    }
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(text(16 + index, 63, 11), expected.spacings[static_cast<std::size_t>(index)])
            << "spacing row " << 16 + index;
    }
    EXPECT_EQ(text(18, 38, 10), expected.boom);
}

// Worked out independently in exact rational arithmetic: each quotient,
// product and sum rounded to a 64-bit mantissa, then to float where stored;
// the display digits from the 16-digit decimal of each float.
INSTANTIATE_TEST_SUITE_P(
    Frequencies, YagiFiguresTest,
    ::testing::Values(
        YagiFigures{"14.2\r", " 14.2 ",
                    {" 34     6.1", " 32    10.4", " 31     2.6", " 30     7.2", " 29    11.8"},
                    {" 14     5.0", " 10     4.7", " 13    10.3", " 17     8.9"},
                    " 57    4.9"},
        // The lowest frequency: the longest figures still fit "###".
        YagiFigures{"1.8\r", " 1.8 ",
                    {"272     2.7", "259     3.1", "246     3.6", "241     4.4", "236     6.5"},
                    {"113     8.5", " 82     0.0", "109     4.0", "139    11.4"},
                    "445   11.8"},
        // The highest: everything but the boom is under a foot.
        YagiFigures{"1300\r", " 1300 ",
                    {"  0     4.5", "  0     4.3", "  0     4.1", "  0     4.0", "  0     3.9"},
                    {"  0     1.9", "  0     1.4", "  0     1.8", "  0     2.3"},
                    "  1    7.4"},
        // SP1 is 85 ft 11.96 in: the inches show 12.0 and are not carried.
        YagiFigures{"2.38\r", " 2.38 ",
                    {"205    10.6", "196     0.9", "186     3.3", "182     6.6", "178    10.8"},
                    {" 85    12.0", " 62     0.2", " 82     8.3", "105    10.1"},
                    "337    6.5"},
        // The slash ends the number: 14 MHz.
        YagiFigures{"14/2\r", " 14 ",
                    {" 35     0.0", " 33     4.0", " 31     8.0", " 31     0.4", " 30     5.0"},
                    {" 14     7.4", " 10     6.5", " 14     0.7", " 17    11.9"},
                    " 58    2.6"},
        // SP2 is exactly 720 in from the numerator 1771.2000732421875; the
        // float nearest 1771.2 would give 719.99994 in, shown as 59 ft 12.0.
        YagiFigures{"2.46\r", " 2.46 ",
                    {"199     2.2", "189     8.4", "180     2.6", "176     7.3", "173     1.0"},
                    {" 83     2.4", " 60     0.0", " 80     0.0", "102     4.8"},
                    "326    7.2"},
        // SP4 is 18.450001 in from the numerator 3022.84814453125 (6.4500003
        // in shows 6.5); the float nearest 3022.848 would give 6.4.
        YagiFigures{"163.84\r", " 163.84 ",
                    {"  2    11.9", "  2    10.2", "  2     8.5", "  2     7.8", "  2     7.2"},
                    {"  1     3.0", "  0    10.8", "  1     2.4", "  1     6.5"},
                    "  5   10.7"},
        // Each 5 % or 2 % share is stored before it is added or taken; with
        // any one share left unstored the figure named would differ.
        // Reflector 255 ft 11.549744 in (11.6 unstored).
        YagiFigures{"1.914343\r", " 1.914343 ",
                    {"255    11.5", "243     9.3", "231     7.0", "226    11.4", "222     5.0"},
                    {"106    11.0", " 77     1.2", "102     9.6", "131     7.1"},
                    "419    4.9"},
        // Director 1 244 ft 5.3501587 in (5.3 unstored).
        YagiFigures{"1.813626\r", " 1.813626 ",
                    {"270     2.1", "257     3.7", "244     5.4", "239     6.7", "234     9.2"},
                    {"112    10.2", " 81     4.6", "108     6.1", "138    10.7"},
                    "442    7.7"},
        // Director 2's share moves director 3 to 235 ft 9.9499512 in (10.0
        // unstored).
        YagiFigures{"1.805448\r", " 1.805448 ",
                    {"271     4.8", "258     5.7", "245     6.6", "240     7.7", "235     9.9"},
                    {"113     4.4", " 81     9.0", "109     0.0", "139     6.3"},
                    "444    7.7"},
        // Director 3 228 ft 9.249939 in (9.3 unstored).
        YagiFigures{"1.861152\r", " 1.861152 ",
                    {"263     3.3", "250     8.9", "238     2.4", "233     5.3", "228     9.2"},
                    {"109    11.6", " 79     3.7", "105     8.9", "135     4.2"},
                    "431    4.4"},
        // The boom sum rounded once is 5351.25 in, 445 ft 11.25 in (shown
        // 11.3); rounding after every addition would give 11.2.
        YagiFigures{"1.800199\r", " 1.800199 ",
                    {"272     2.3", "259     2.8", "246     3.2", "241     4.1", "236     6.2"},
                    {"113     8.3", " 81    11.9", "109     3.9", "139    11.2"},
                    "445   11.3"}));

TEST_F(YagiTest, SketchOfTheBeamWithItsLabelsAndSpacingMarks) {
    EXPECT_EQ(run_yagi("14.2\r"), Outcome::script_ended);

    // The boom, crossed by the five elements, which are drawn after it.
    const std::vector<int> element_columns = {10, 20, 28, 37, 50};
    for (int column = 10; column <= 50; ++column) {
        const bool element = std::find(element_columns.begin(), element_columns.end(), column) !=
                             element_columns.end();
        EXPECT_EQ(code(8, column), code_of(element ? Glyph::double_vertical : Glyph::double_horizontal))
            << "boom at column " << column;
    }
    EXPECT_EQ(code(8, 9), ' ');
    EXPECT_EQ(code(8, 51), ' ');
    for (const int column : element_columns) {
        for (int element_row = 5; element_row <= 11; ++element_row) {
            EXPECT_EQ(code(element_row, column), code_of(Glyph::double_vertical))
                << "element at row " << element_row << ", column " << column;
        }
        EXPECT_EQ(code(4, column), ' ');
        EXPECT_EQ(code(12, column), ' ');
        EXPECT_EQ(code(13, column), code_of(Glyph::up_arrow)) << "arrow under column " << column;
    }
    expect_marks({// The sketch writes a backslash, the tables a slash.
                  {14, 9, "REF"},
                  {14, 19, "DIV"},
                  {14, 27, "D\\1"},
                  {14, 36, "D\\2"},
                  {14, 49, "D\\3"},
                  // Spacing marks: left arrow, down arrow, right arrow.
                  {7, 14, glyph(Glyph::left_arrow) + " " + glyph(Glyph::right_arrow)},
                  {6, 15, glyph(Glyph::down_arrow)},
                  {5, 14, "SP1"},
                  {7, 23, glyph(Glyph::left_arrow) + " " + glyph(Glyph::right_arrow)},
                  {6, 24, glyph(Glyph::down_arrow)},
                  {5, 24, "2"},
                  {7, 32, glyph(Glyph::left_arrow) + " " + glyph(Glyph::right_arrow)},
                  {6, 33, glyph(Glyph::down_arrow)},
                  {5, 33, "3"},
                  {7, 43, glyph(Glyph::left_arrow) + " " + glyph(Glyph::right_arrow)},
                  {6, 44, glyph(Glyph::down_arrow)},
                  {5, 44, "4"}});
}

TEST_F(YagiTest, ResultFrameTablesAndLabels) {
    EXPECT_EQ(run_yagi("14.2\r"), Outcome::script_ended);

    const std::string frame_side = glyph(Glyph::double_vertical);
    expect_marks({// Result frame.
                  {2, 2, double_frame_top(75)},
                  {22, 2, double_frame_bottom(75)},
                  {12, 2, glyph(Glyph::double_vertical)},
                  {12, 78, glyph(Glyph::double_vertical)},
                  // Element table, its heading over the top edge.
                  {5, 53, glyph(Glyph::double_top_left) + repeat_glyph(2, Glyph::double_horizontal) +
                              "-ELEMENT == SIZES-" + repeat_glyph(2, Glyph::double_horizontal) +
                              glyph(Glyph::double_top_right)},
                  {12, 53, double_frame_bottom(22)},
                  {6, 53, frame_side + "         ft.    in.   " + frame_side},
                  {7, 56, "REF =>"},
                  {8, 56, "DIV =>"},
                  {9, 56, "D/1 =>"},
                  {10, 56, "D/2 =>"},
                  {11, 56, "D/3 =>"},
                  // Spacing table.
                  {14, 53, glyph(Glyph::double_top_left) + repeat_glyph(4, Glyph::double_horizontal) +
                               "-BOOM-SPACING-" + repeat_glyph(4, Glyph::double_horizontal) +
                               glyph(Glyph::double_top_right)},
                  {20, 53, double_frame_bottom(22)},
                  {15, 53, frame_side + "         ft.    in.   " + frame_side},
                  {16, 56, "SP1 =>"},
                  {17, 56, "SP2 =>"},
                  {18, 56, "SP3 =>"},
                  {19, 56, "SP4 =>"},
                  // Boom.
                  {18, 10, "OVERALL BOOM LENGTH IS ->  "},
                  {17, 38, "ft.   in."},
                  {23, 21, "DESIGN ANOTHER ANTENNA >>>>>>> Y OR N"}});
    EXPECT_FALSE(screen().cursor_visible());
}

TEST_F(YagiTest, DrawsEverythingInLightGreyOnBlack) {
    EXPECT_EQ(run_yagi("14.2\r"), Outcome::script_ended);

    for (int screen_row = 1; screen_row <= 24; ++screen_row) {
        for (int column = 1; column <= 80; ++column) {
            ASSERT_EQ(foreground(screen_row, column), code_of(Colour::light_grey))
                << screen_row << ", " << column;
            ASSERT_EQ(background(screen_row, column), code_of(Colour::black))
                << screen_row << ", " << column;
        }
    }
}

// Values outside 1.8 to 1300 MHz show the page again, silently, with the
// field open and its marks redrawn; each typed value is left in
// design_frequency all the same.
struct Refusal {
    std::string keys;
    float left_in_design_frequency;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << ::testing::PrintToString(refusal.keys);
}

class YagiRangeTest : public YagiTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(YagiRangeTest, RestartsAtTheHelpPage) {
    const Refusal& refusal = GetParam();
    EXPECT_EQ(run_yagi(refusal.keys), Outcome::script_ended);

    EXPECT_TRUE(on_help_page());
    EXPECT_TRUE(field_waiting()) << "the marks cover what was typed";
    EXPECT_FALSE(on_result_screen());
    EXPECT_TRUE(backend.tones().empty());
    EXPECT_EQ(design_frequency, refusal.left_in_design_frequency);
}

INSTANTIATE_TEST_SUITE_P(Limits, YagiRangeTest,
                         ::testing::Values(Refusal{"1.79\r", 1.79f}, Refusal{"1301\r", 1301.0f},
                                           // Seven digits below 1.8 still read below the float of 1.8.
                                           Refusal{"1.799999\r", 1.799999f},
                                           Refusal{"\r", 0.0f}, Refusal{".\r", 0.0f},
                                           Refusal{"/\r", 0.0f}));

TEST_F(YagiTest, DesignsAfterARefusedValue) {
    EXPECT_EQ(run_yagi("1301\r14.2\r"), Outcome::script_ended);

    ASSERT_TRUE(on_result_screen());
    expect_text(7, 63, " 34     6.1");
    EXPECT_EQ(design_frequency, 14.2f);
}

TEST_F(YagiTest, RefusedCharacterShowsItsTextAndTheFieldStaysOpen) {
    EXPECT_EQ(run_yagi("1a"), Outcome::script_ended);

    expect_text(23, 32, "MUST BE A NUMBER");
    EXPECT_EQ(tone_frequencies(), kRefusedTones);
    EXPECT_TRUE(on_help_page());
    EXPECT_TRUE(waits_in_field(18, 52));
    EXPECT_EQ(design_frequency, 7.5f) << "nothing was read yet";
}

TEST_F(YagiTest, TypingGoesOnFromTheFieldStartAfterARefusal) {
    // The "1" before the refusal is dropped: 14.2 MHz, not 114.2.
    EXPECT_EQ(run_yagi("1a14.2\r"), Outcome::script_ended);

    ASSERT_TRUE(on_result_screen());
    expect_text(3, 46, " 14.2  MHZ.");
    EXPECT_EQ(design_frequency, 14.2f);
}

TEST_F(YagiTest, FieldTakesEightCharacters) {
    // The ninth character only sounds the full-field tone.
    EXPECT_EQ(run_yagi("14.200009\r"), Outcome::script_ended);

    EXPECT_EQ(tone_frequencies(), std::vector<int>{600});
    EXPECT_EQ(design_frequency, 14.2f);
    expect_text(7, 63, " 34     6.1");
}

TEST_F(YagiTest, WrongKeyAtTheAgainQuestion) {
    EXPECT_EQ(run_yagi("14.2\rx5\r"), Outcome::script_ended);

    EXPECT_EQ(tone_frequencies(), std::vector<int>({300, 500, 300, 500, 300, 500}));
    EXPECT_TRUE(on_result_screen()) << "the keys change nothing";
    expect_text(7, 63, " 34     6.1");
}

TEST_F(YagiTest, YesShowsTheHelpPageAgain) {
    EXPECT_EQ(run_yagi("14.2\ry"), Outcome::script_ended);

    EXPECT_TRUE(on_help_page());
    EXPECT_TRUE(field_waiting());
    EXPECT_EQ(text(23, 21, 37), std::string(37, ' ')) << "the page is drawn on a cleared screen";
    EXPECT_EQ(design_frequency, 14.2f) << "kept until the next value is typed";
}

TEST_F(YagiTest, NextDesignIsDrawnAfresh) {
    EXPECT_EQ(run_yagi("14.2\rY1300\r"), Outcome::script_ended);

    ASSERT_TRUE(on_result_screen());
    expect_text(3, 46, " 1300  MHZ.");
    expect_text(7, 63, "  0     4.5");
    expect_text(18, 38, "  1    7.4");
    EXPECT_EQ(design_frequency, 1300.0f);
}

TEST_F(YagiTest, NoReturnsAndLeavesTheLastFrequency) {
    EXPECT_EQ(run_yagi("1.79\r14.2\rY2.38\rn"), Outcome::returned);

    EXPECT_EQ(design_frequency, 2.38f);
    EXPECT_TRUE(backend.tones().empty());
    EXPECT_TRUE(backend.script_finished());
}

}  // namespace
