// The line loss and ERP tool on the scripted console: typed loss and the
// table with its interpolation, the ERP inputs, the answer screen, the field
// limits and the colours a table pass leaves.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/console_fixture.h"
#include "tools/feedline/line_loss.h"

namespace {

// Keys for the three ERP fields: 100 W, 100 ft, and the gain.
std::string erp_keys(const std::string& gain) { return "100\r100\r" + gain + "\r"; }

// The RG-8 reading at 14 MHz: between 10 MHz (0.55) and 100 MHz (2.0).
const std::string kRg8Table = "Y14\r10\r100\r.55\r2\r";

class LineLossTest : public ConsoleTest {
protected:
    Outcome run_tool(const std::string& keys) {
        backend.type(keys);
        return run([&] { line_loss_tool(variables); });
    }

    // The answer screen, label and figure as they stand on each line.
    struct Answers {
        std::string operating_frequency, transmitter, feedline, loss_per_100;
        std::string total_loss, power_lost, power_to_antenna, gain, erp;
    };
    Answers answers() const {
        return {text(8, 6, 29),  text(10, 6, 30), text(12, 6, 29),  text(14, 6, 29), text(8, 46, 28),
                text(10, 46, 30), text(12, 46, 30), text(14, 46, 28), text(19, 25, 27)};
    }

    LineLossTest() { frequency = 14.2f; }
    ProgramVariables variables;
    float& frequency = variables.design_frequency;
};

TEST_F(LineLossTest, FirstScreenAsksWhetherTheTableIsNeeded) {
    EXPECT_EQ(run_tool(""), Outcome::script_ended);
    expect_frame(2, 78, 2, 22);
    expect_text(4, 30, "- LINE LOSS TABLE -");
    expect_text(6, 10, "Do you know the line loss of feedline,at your frequency ?");
    expect_text(7, 10, "If not, you may use the table to figure feedline loss.");
    expect_text(14, 21, "DO YOU NEED THE TABLE  Y  or  N  >>>>>");
}

TEST_F(LineLossTest, TypedLossField) {
    EXPECT_EQ(run_tool("N"), Outcome::script_ended);
    expect_text(20, 18, "ENTER THE LOSS IN DB OF YOUR LINE ->");
    EXPECT_EQ(text(20, 57, 5), repeat_glyph(5, Glyph::left_triangle));
    EXPECT_EQ(foreground(4, 30), code_of(Colour::light_grey));
    EXPECT_EQ(foreground(20, 18), code_of(Colour::light_grey));
}

TEST_F(LineLossTest, ErpScreen) {
    EXPECT_EQ(run_tool("N1\r"), Outcome::script_ended);
    EXPECT_EQ(code(2, 2), code_of(Glyph::double_top_left));
    expect_text(4, 30, "- LINE LOSS AND ERP -");
    expect_text(10, 10, "WHAT IS THE TRANSMITTER OUTPUT POWER           ->");
    expect_text(14, 10, "HOW MANY FEET OF FEEDLINE DO YOU PLAN ON USING ->");
    expect_text(18, 10, "GAIN OF YOUR ANTENNA SYSTEM IN DB              ->");
    EXPECT_EQ(text(10, 63, 5), repeat_glyph(5, Glyph::left_triangle));
}

TEST_F(LineLossTest, TableScreen) {
    EXPECT_EQ(run_tool("Y"), Outcome::script_ended);
    EXPECT_EQ(code(2, 2), code_of(Glyph::double_top_left));
    EXPECT_EQ(code(23, 2), code_of(Glyph::double_bottom_left));  // the outer frame reaches row 23
    EXPECT_EQ(code(23, 78), code_of(Glyph::double_bottom_right));
    expect_text(4, 18, "- LOSSES OF COMMONLY USED COAX IN DB/100 FT -");
    expect_frame(20, 60, 6, 16);
    const std::vector<std::string> table{
        "TYPE   1mhz   10   100   400   1000", "RG17    .06  .24   .95   2.4    4.4",
        "RG-8    .16  .55   2.0   4.5    8.5", "RG-11   .18  .62   2.2   4.7    8.5",
        "RG-58   .38  1.4   5.2  11.2   20.0", "RG-59   .30  1.1   3.8   8.5   14.0",
        "AIR     .02  .06   .19   .35    .60"};
    for (int line = 0; line < 7; ++line) {
        EXPECT_EQ(text(8 + line, 23, 35), table[static_cast<std::size_t>(line)]);
    }
    expect_text(17, 10, "WHAT IS OPERATING FREQUENCY");
    expect_text(18, 10, "WHAT IS CLOSEST FREQ.BELOW OPERATING FREQ.");
    expect_text(19, 10, "WHAT IS THE NEXT HIGHER FREQUENCY LISTED");
    expect_text(20, 10, "GIVE LOSS AT NEXT LOWER FREQUENCY");
    expect_text(21, 10, "GIVE LOSS AT NEXT HIGHER FREQUENCY");
    EXPECT_EQ(text(17, 62, 7), repeat_glyph(7, Glyph::left_triangle));
}

TEST_F(LineLossTest, TypedLossOneDbAt100Watts100FeetGain3) {
    EXPECT_EQ(run_tool("N1\r" + erp_keys("3")), Outcome::script_ended);
    expect_text(4, 26, "- HERE ARE ALL THE ANSWERS -");
    EXPECT_EQ(code(2, 2), code_of(Glyph::double_top_left));
    expect_frame(4, 38, 6, 16);
    expect_frame(44, 76, 6, 16);
    expect_frame(20, 60, 17, 21);
    const Answers shown = answers();
    // No table pass in this run of the tool: no operating frequency yet.
    EXPECT_EQ(shown.operating_frequency, "OPERATING FREQ.   ->  0.0 MHZ");
    EXPECT_EQ(shown.transmitter, "TRANSMITTER OUTPUT-> 100 WATTS");
    EXPECT_EQ(shown.feedline, "FEEDLINE LENGTH   -> 100 FEET");
    EXPECT_EQ(shown.loss_per_100, "LOSS PER 100 FT.  ->  1.0  DB");
    EXPECT_EQ(shown.total_loss, "TOTAL LINE LOSS   -> 1.0  DB");
    EXPECT_EQ(shown.power_lost, "TOTAL POWER LOSS  ->  21 WATTS");
    EXPECT_EQ(shown.power_to_antenna, "POWER TO ANTENNA  ->  79 WATTS");
    EXPECT_EQ(shown.gain, "ANTENNA GAIN IS   ->    3 DB");
    EXPECT_EQ(shown.erp, "-- ERP --------> 158  WATTS");
    expect_text(23, 26, "DO IT AGAIN  Y  or  N  >>>>>");
    EXPECT_EQ(frequency, 14.2f);  // passed in, never used
}

struct AnswerCase {
    const char* name;
    std::string keys;
    const char* loss_per_100;
    const char* total_loss;
    const char* power_lost;
    const char* power_to_antenna;
    const char* gain;
    const char* erp;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class LineLossAnswers : public LineLossTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(LineLossAnswers, ShowTheFigures) {
    const AnswerCase& c = GetParam();
    EXPECT_EQ(run_tool(c.keys), Outcome::script_ended);
    const Answers shown = answers();
    EXPECT_EQ(shown.loss_per_100, std::string("LOSS PER 100 FT.  ->") + c.loss_per_100);
    EXPECT_EQ(shown.total_loss, std::string("TOTAL LINE LOSS   ->") + c.total_loss);
    EXPECT_EQ(shown.power_lost, std::string("TOTAL POWER LOSS  ->") + c.power_lost);
    EXPECT_EQ(shown.power_to_antenna, std::string("POWER TO ANTENNA  ->") + c.power_to_antenna);
    EXPECT_EQ(shown.gain, std::string("ANTENNA GAIN IS   ->") + c.gain);
    EXPECT_EQ(text(19, 25, 16 + static_cast<int>(std::string(c.erp).size())),
              std::string("-- ERP -------->") + c.erp);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, LineLossAnswers,
    ::testing::Values(
        // 0.55 + 4 * 1.45 / 90 = 0.614 dB per 100 ft.
        AnswerCase{"rg8_interpolated", kRg8Table + erp_keys("0"), "  0.6  DB", " 0.6  DB",
                   "  13 WATTS", "  87 WATTS", "    0 DB", "  87  WATTS"},
        // Listed frequencies count in whole MHz: 1.9 is 1 and 10.9 is 10,
        // so 5 MHz lies 4/9 of the way and the loss is 5.0 (4.1 unfloored).
        AnswerCase{"floored_listed_frequencies", "Y5\r1.9\r10.9\r1\r10\r" + erp_keys("0"),
                   "  5.0  DB", " 5.0  DB", "  68 WATTS", "  32 WATTS", "    0 DB", "  32  WATTS"},
        // The higher listed frequency below the lower one extrapolates.
        AnswerCase{"extrapolated", "Y150\r100\r10\r2\r.55\r" + erp_keys("0"), "  2.8  DB",
                   " 2.8  DB", "  48 WATTS", "  52 WATTS", "    0 DB", "  52  WATTS"},
        // The product offset * loss span is divided as evaluated, not held
        // as a float first: the loss is 0.84999996 (0.85000002 would show
        // as 0.9).
        AnswerCase{"interpolated_product_not_rounded", "Y1.1\r1\r10\r.78\r7.08\r" + erp_keys("0"),
                   "  0.8  DB", " 0.8  DB", "  18 WATTS", "  82 WATTS", "    0 DB", "  82  WATTS"},
        // The total loss / 10 is held as a float before 10 is raised to it:
        // the power to antenna is 249.50002 and the power lost 24.499985
        // (unrounded, 249.5 and 24.5, which would show 25).
        AnswerCase{"loss_quotient_rounded", "N.09\r274\r452\r0\r", "  0.1  DB", " 0.4  DB",
                   "  24 WATTS", " 250 WATTS", "    0 DB", " 250  WATTS"},
        // The gain / 10 goes into the power of ten unrounded: the ERP is
        // 7196.499 (with the quotient held as a float, 7196.5005 and 7197).
        AnswerCase{"gain_quotient_not_rounded", "N.1\r30\r200\r24\r", "  0.1  DB", " 0.2  DB",
                   "   1 WATTS", "  29 WATTS", "   24 DB", "7196  WATTS"},
        // Above the table's 1000 MHz the reading extrapolates past 20 dB:
        // RG-59 on 13 cm and RG-58 at 2000 MHz.
        AnswerCase{"rg59_2304_mhz", "Y2304\r400\r1000\r8.5\r14\r" + erp_keys("0"), " 26.0  DB",
                   "26.0  DB", " 100 WATTS", "   0 WATTS", "    0 DB", "   0  WATTS"},
        AnswerCase{"rg58_2000_mhz", "Y2000\r400\r1000\r11.2\r20\r" + erp_keys("0"), " 34.7  DB",
                   "34.7  DB", " 100 WATTS", "   0 WATTS", "    0 DB", "   0  WATTS"},
        AnswerCase{"rg58_1000_watts", "Y150\r100\r400\r5.2\r11.2\r1000\r250\r6\r", "  6.2  DB",
                   "15.5  DB", " 972 WATTS", "  28 WATTS", "    6 DB", " 112  WATTS"},
        // Gain 0: ERP is the power to antenna; gain 30: a thousand times it,
        // too wide for the template.
        AnswerCase{"gain_0", "N1\r" + erp_keys("0"), "  1.0  DB", " 1.0  DB", "  21 WATTS",
                   "  79 WATTS", "    0 DB", "  79  WATTS"},
        AnswerCase{"gain_30", "N1\r" + erp_keys("30"), "  1.0  DB", " 1.0  DB", "  21 WATTS",
                   "  79 WATTS", "   30 DB", "%79433  WATTS"},
        AnswerCase{"largest_erp", "N.01\r2500\r10\r30\r", "  0.0  DB", " 0.0  DB", "   1 WATTS",
                   "2499 WATTS", "   30 DB", "%2499424  WATTS"}));

// The largest reading over the longest line: 385 dB in all, whose power of
// ten a float still holds, so the figures come out without a fault.
TEST_F(LineLossTest, LargestReadingOverTheLongestLine) {
    EXPECT_EQ(run_tool("Y3\r1\r2\r.5\r19.5\r2500\r1000\r30\r"), Outcome::script_ended);
    EXPECT_EQ(answers().loss_per_100, "LOSS PER 100 FT.  -> 38.5  DB");
    expect_text(8, 46, "TOTAL LINE LOSS   ->%385.0  DB");
    EXPECT_EQ(answers().power_lost, "TOTAL POWER LOSS  ->2500 WATTS");
    EXPECT_EQ(answers().power_to_antenna, "POWER TO ANTENNA  ->   0 WATTS");
    EXPECT_EQ(answers().erp, "-- ERP -------->   0  WATTS");
}

TEST_F(LineLossTest, TablePassShowsTheOperatingFrequency) {
    EXPECT_EQ(run_tool(kRg8Table + erp_keys("0")), Outcome::script_ended);
    EXPECT_EQ(answers().operating_frequency, "OPERATING FREQ.   -> 14.0 MHZ");
    EXPECT_EQ(answers().transmitter, "TRANSMITTER OUTPUT-> 100 WATTS");
    EXPECT_EQ(answers().feedline, "FEEDLINE LENGTH   -> 100 FEET");
}

TEST_F(LineLossTest, TypedLossPassShowsTheLastTableFrequencyOfThisRun) {
    EXPECT_EQ(run_tool(kRg8Table + erp_keys("0") + "YN1\r" + erp_keys("3")), Outcome::script_ended);
    EXPECT_EQ(answers().operating_frequency, "OPERATING FREQ.   -> 14.0 MHZ");
    EXPECT_EQ(answers().loss_per_100, "LOSS PER 100 FT.  ->  1.0  DB");
}

TEST_F(LineLossTest, ValuesStartAtZeroWhenTheToolIsEntered) {
    EXPECT_EQ(run_tool(kRg8Table + erp_keys("0") + "N"), Outcome::returned);
    EXPECT_EQ(run_tool("N1\r" + erp_keys("3")), Outcome::script_ended);
    EXPECT_EQ(answers().operating_frequency, "OPERATING FREQ.   ->  0.0 MHZ");
}

TEST_F(LineLossTest, EqualListedFrequenciesAskForTheHigherOneAgain) {
    // 10.9 floors to 10, the same as the lower one: nothing to interpolate.
    EXPECT_EQ(run_tool("Y14\r10\r10.9\r"), Outcome::script_ended);
    EXPECT_EQ(text(19, 62, 7), repeat_glyph(7, Glyph::left_triangle));
    EXPECT_TRUE(waits_in_field(19, 62));
    EXPECT_EQ(text(20, 62, 7), std::string(7, ' '));
    EXPECT_TRUE(backend.tones().empty());
}

TEST_F(LineLossTest, AfterAnExtrapolationTooFarTheNewReadingIsUsed) {
    EXPECT_EQ(run_tool("Y5000\r1\r2\r.01\r20\r" + kRg8Table.substr(1) + erp_keys("0")),
              Outcome::script_ended);
    EXPECT_EQ(answers().operating_frequency, "OPERATING FREQ.   -> 14.0 MHZ");
    EXPECT_EQ(answers().loss_per_100, "LOSS PER 100 FT.  ->  0.6  DB");
    EXPECT_TRUE(backend.tones().empty());
}

TEST_F(LineLossTest, AfterEqualListedFrequenciesANewHigherOneIsUsed) {
    EXPECT_EQ(run_tool("Y14\r10\r10.9\r100\r.55\r2\r" + erp_keys("0")), Outcome::script_ended);
    EXPECT_EQ(answers().loss_per_100, "LOSS PER 100 FT.  ->  0.6  DB");
}

// Every field's limits: a value out of range shows the field's markers again
// ("<" stands for a marker); an accepted one leads to what comes next.
struct LimitCase {
    std::string keys;
    int row;
    int column;
    const char* expected;
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << "keys " << c.keys; }

class LineLossLimits : public LineLossTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LineLossLimits, AcceptOrReadAgain) {
    const LimitCase& c = GetParam();
    EXPECT_EQ(run_tool(c.keys), Outcome::script_ended);
    const std::string expected = with_markers(c.expected);
    EXPECT_EQ(text(c.row, c.column, static_cast<int>(expected.size())), expected);
    EXPECT_TRUE(backend.tones().empty());
}

const char* const kErpTitle = "- LINE LOSS AND ERP -";
const char* const kAnswerTitle = "- HERE ARE ALL THE ANSWERS -";

INSTANTIATE_TEST_SUITE_P(
    Fields, LineLossLimits,
    ::testing::Values(
        // typed loss, 0.01 to 20
        LimitCase{"N.009\r", 20, 57, "<<<<<"}, LimitCase{"N20.1\r", 20, 57, "<<<<<"},
        LimitCase{"N\r", 20, 57, "<<<<<"}, LimitCase{"N.01\r", 4, 30, kErpTitle},
        LimitCase{"N20\r", 4, 30, kErpTitle},
        // operating frequency, 0.5 to 5000
        LimitCase{"Y.4\r", 17, 62, "<<<<<<<"}, LimitCase{"Y5001\r", 17, 62, "<<<<<<<"},
        LimitCase{"Y.5\r", 18, 62, "<<<<<<<"}, LimitCase{"Y5000\r", 18, 62, "<<<<<<<"},
        // lower listed frequency, 1 to 1000 after flooring
        LimitCase{"Y14\r.5\r", 18, 62, "<<<<<<<"}, LimitCase{"Y14\r1001\r", 18, 62, "<<<<<<<"},
        LimitCase{"Y14\r1\r", 19, 62, "<<<<<<<"}, LimitCase{"Y14\r1000.9\r", 19, 62, "<<<<<<<"},
        // higher listed frequency, the same
        LimitCase{"Y14\r10\r.9\r", 19, 62, "<<<<<<<"}, LimitCase{"Y14\r10\r1001\r", 19, 62, "<<<<<<<"},
        LimitCase{"Y14\r10\r1\r", 20, 62, "<<<<<<<"}, LimitCase{"Y14\r10\r1000.9\r", 20, 62, "<<<<<<<"},
        // losses at the listed frequencies, 0.01 to 20
        LimitCase{"Y14\r10\r100\r.009\r", 20, 62, "<<<<<<<"},
        LimitCase{"Y14\r10\r100\r20.01\r", 20, 62, "<<<<<<<"},
        LimitCase{"Y14\r10\r100\r20\r", 21, 62, "<<<<<<<"},
        LimitCase{"Y14\r10\r100\r.55\r0\r", 21, 62, "<<<<<<<"},
        LimitCase{"Y14\r10\r100\r.55\r.01\r", 4, 30, kErpTitle},
        // the loss per 100 ft a reading gives, 0.01 to 38.5 (above the
        // table's 1000 MHz real cable loses more than 20); a reading beyond
        // reads the table again: 99930 dB (its power of ten would
        // overflow), -10.25 dB and -1 dB (lines that amplify), 38.6 dB and
        // 0.006 dB; 16.5, 21.3 and 38.5 dB are taken
        LimitCase{"Y5000\r1\r2\r.01\r20\r", 17, 62, "<<<<<<<"},
        LimitCase{"Y150\r100\r10\r.55\r20\r", 17, 62, "<<<<<<<"},
        LimitCase{"Y1\r2\r3\r1\r3\r", 17, 62, "<<<<<<<"},
        LimitCase{"Y3\r1\r2\r.6\r19.6\r", 17, 62, "<<<<<<<"},
        LimitCase{"Y1\r10\r100\r.01\r.05\r", 17, 62, "<<<<<<<"},
        LimitCase{"Y1000\r10\r100\r.55\r2\r", 4, 30, kErpTitle},
        LimitCase{"Y1300\r10\r100\r.55\r2\r", 4, 30, kErpTitle},
        LimitCase{"Y3\r1\r2\r.5\r19.5\r", 4, 30, kErpTitle},
        // transmitter power, 0.5 to 2500
        LimitCase{"N1\r.4\r", 10, 63, "<<<<<"}, LimitCase{"N1\r2501\r", 10, 63, "<<<<<"},
        LimitCase{"N1\r.5\r", 14, 63, "<<<<<"}, LimitCase{"N1\r2500\r", 14, 63, "<<<<<"},
        // feed-line length, 10 to 1000
        LimitCase{"N1\r100\r9\r", 14, 63, "<<<<<"}, LimitCase{"N1\r100\r1001\r", 14, 63, "<<<<<"},
        LimitCase{"N1\r100\r10\r", 18, 63, "<<<"}, LimitCase{"N1\r100\r1000\r", 18, 63, "<<<"},
        // antenna gain, 0 to 30 (an empty field reads as 0)
        LimitCase{"N1\r100\r100\r31\r", 18, 63, "<<<"},
        LimitCase{"N1\r100\r100\r\r", 4, 26, kAnswerTitle},
        LimitCase{"N1\r100\r100\r30\r", 4, 26, kAnswerTitle}));

TEST_F(LineLossTest, RefusedCharacterShowsNumbersOnlyAtRow23Column34) {
    EXPECT_EQ(run_tool("N1a"), Outcome::script_ended);
    expect_text(23, 34, "NUMBERS ONLY");
    EXPECT_EQ(tone_frequencies(), (std::vector<int>{200, 400, 600}));
}

TEST_F(LineLossTest, OnTheTableScreenTheErrorTextLiesOnTheFrameInCyan) {
    EXPECT_EQ(run_tool("Y1a"), Outcome::script_ended);
    const std::string edge = glyph(Glyph::double_horizontal);
    EXPECT_EQ(text(23, 33, 14), edge + "NUMBERS ONLY" + edge);
    EXPECT_EQ(foreground(23, 34), code_of(Colour::cyan));
}

TEST_F(LineLossTest, WithoutTheTableEverythingIsLightGrey) {
    EXPECT_EQ(run_tool("N1\r" + erp_keys("3")), Outcome::script_ended);
    EXPECT_EQ(foreground(2, 2), code_of(Colour::light_grey));
    EXPECT_EQ(foreground(8, 6), code_of(Colour::light_grey));
    EXPECT_EQ(foreground(19, 41), code_of(Colour::light_grey));
    EXPECT_EQ(foreground(23, 26), code_of(Colour::light_grey));
}

TEST_F(LineLossTest, TableScreenDrawsTheTableGreyAndTheQuestionsCyan) {
    EXPECT_EQ(run_tool("Y"), Outcome::script_ended);
    EXPECT_EQ(foreground(2, 2), code_of(Colour::light_grey));
    EXPECT_EQ(foreground(4, 18), code_of(Colour::light_grey));
    EXPECT_EQ(foreground(6, 20), code_of(Colour::light_grey));
    EXPECT_EQ(foreground(8, 23), code_of(Colour::light_grey));
    EXPECT_EQ(foreground(14, 23), code_of(Colour::light_grey));
    EXPECT_EQ(foreground(17, 10), code_of(Colour::cyan));
    EXPECT_EQ(foreground(21, 10), code_of(Colour::cyan));
    EXPECT_EQ(foreground(17, 62), code_of(Colour::cyan));
    EXPECT_EQ(background(17, 10), code_of(Colour::black));
}

// After a table screen, every later screen of the tool takes its cyan.
struct CyanCase {
    const char* name;
    std::string keys;
    std::vector<std::pair<int, int>> cells;
};

void PrintTo(const CyanCase& c, std::ostream* out) { *out << c.name; }

class LineLossAfterTable : public LineLossTest, public ::testing::WithParamInterface<CyanCase> {};

TEST_P(LineLossAfterTable, IsCyan) {
    EXPECT_EQ(run_tool(GetParam().keys), Outcome::script_ended);
    for (const auto& [row, column] : GetParam().cells) {
        EXPECT_EQ(foreground(row, column), code_of(Colour::cyan)) << "row " << row << ", column " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LineLossAfterTable,
    ::testing::Values(
        CyanCase{"erp_screen", kRg8Table, {{2, 2}, {4, 30}, {10, 10}, {10, 63}}},
        CyanCase{"answer_screen",
                 kRg8Table + erp_keys("0"),
                 {{2, 2}, {6, 4}, {4, 26}, {8, 6}, {8, 26}, {12, 66}, {19, 41}, {23, 26}}},
        CyanCase{"next_first_screen", kRg8Table + erp_keys("0") + "Y", {{2, 2}, {4, 30}, {14, 21}}},
        CyanCase{"next_typed_loss", kRg8Table + erp_keys("0") + "YN", {{20, 18}, {20, 57}}},
        CyanCase{"next_typed_answers", kRg8Table + erp_keys("0") + "YN1\r" + erp_keys("3"),
                 {{2, 2}, {8, 6}, {19, 41}}}));

TEST_F(LineLossTest, ASecondTableScreenDrawsItsTableGreyAgain) {
    EXPECT_EQ(run_tool(kRg8Table + erp_keys("0") + "YY"), Outcome::script_ended);
    expect_text(4, 18, "- LOSSES OF COMMONLY USED COAX IN DB/100 FT -");
    EXPECT_EQ(foreground(2, 2), code_of(Colour::light_grey));
    EXPECT_EQ(foreground(4, 18), code_of(Colour::light_grey));
    EXPECT_EQ(foreground(6, 20), code_of(Colour::light_grey));
    EXPECT_EQ(foreground(8, 23), code_of(Colour::light_grey));
    EXPECT_EQ(foreground(17, 10), code_of(Colour::cyan));
}

TEST_F(LineLossTest, NoReturnsToTheMenu) {
    EXPECT_EQ(run_tool("N1\r" + erp_keys("3") + "N"), Outcome::returned);
}

}  // namespace
