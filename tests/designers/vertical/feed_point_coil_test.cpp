// The feed-point coil screen: its sketch and texts, the starting turns by
// frequency (40 up to and including 8 MHz, 10 above), the frequency shown
// bare, and the answer it hands back.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/palette.h"
#include "designers/vertical/feed_point_coil.h"
#include "support/console_fixture.h"

namespace {

// The fixture keeps the screen's answer beside what the console shows, so a test can tell a screen
// that is still waiting from one that has returned.
class FeedPointCoilTest : public ConsoleTest {
protected:
    // The assignment happens after the coil screen has returned. If the keys run out first it is
    // not reached and after_coil stays empty, which the wrong-key test depends on.
    Outcome run_coil(float frequency, std::string_view keys) {
        backend.type(keys);
        return run([&] { after_coil = design_feed_point_coil(frequency); });
    }
    // Empty until the screen returns its answer.
    std::optional<AfterCoil> after_coil;
};

TEST_F(FeedPointCoilTest, SketchAndTextsAtTheirPlaces) {
    EXPECT_EQ(run_coil(14.2f, ""), Outcome::script_ended);

    expect_frame(2, 78, 2, 22);
    expect_text(4, 16, "FEED POINT COIL INFORMATION FOR 5/8 WAVE VERTICAL");
    expect_text(8, 30, "START WITH THIS # TURNS");

    // The measure sits over the two coil ends in columns 32 and 50.
    expect_text(10, 32, "|<------ 10 ----->|");
    // The bars fall in columns 32 and 50, directly below the ends of the measure; the blanks
    // around them are part of the check.
    expect_text(11, 31, " |                 | ");
    expect_text(12, 29, "      /\\  /\\  /\\  /\\   ");
    // The doubled backslashes are single characters on the screen, which makes 63 columns. The
    // feed line's bar lands in column 59, where the shield's bars in rows 14 to 16 continue it.
    EXPECT_EQ(text(13, 10, 63),
              "ant feed point ->  O--\\/   \\/  \\/  \\/  \\/---o----|=====< xmiter");
    expect_text(14, 59, "|");
    expect_text(15, 59, "| coax shield");
    expect_text(16, 59, "| to grnd radials");

    expect_frame(4, 55, 15, 21);
    expect_text(16, 6, "Coil should be space wound 2 inches in diameter");
    expect_text(17, 6, "For the design frequency  14.2  mhz.");
    expect_text(18, 6, "The number of turns should be  10  to start");
    expect_text(19, 6, "Move the tap on the coil around for lowest SWR");
    expect_text(20, 6, "You may also stretch or compress the coil.GL");

    // The question stands below the outer frame.
    expect_text(23, 27, "CONTINUE WITH PROGRAM  Y  or  N");
    EXPECT_EQ(foreground(23, 27), code_of(Colour::light_grey));
    EXPECT_EQ(background(23, 27), code_of(Colour::black));
    EXPECT_FALSE(screen().cursor_visible());
}

// One frequency with the three texts that depend on it. The turns appear in two of them, so both
// places must change together.
struct CoilTurns {
    float frequency;
    std::string measure;         // row 10 from column 32
    std::string frequency_line;  // row 17 from column 6
    std::string turns_line;      // row 18 from column 6
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in its
// messages, so it has to stay in the namespace of CoilTurns.
void PrintTo(const CoilTurns& turns, std::ostream* out) { *out << turns.frequency << " MHz"; }

// The fixture already brings in GoogleTest's Test class, so WithParamInterface is added alone;
// TestWithParam would bring in Test a second time.
class CoilTurnsTest : public FeedPointCoilTest, public ::testing::WithParamInterface<CoilTurns> {};

TEST_P(CoilTurnsTest, StartingTurnsFollowTheFrequency) {
    const CoilTurns& expected = GetParam();
    EXPECT_EQ(run_coil(expected.frequency, ""), Outcome::script_ended);
    EXPECT_EQ(text(10, 32, 19), expected.measure);
    // The length comes from the expected text because the shown frequency varies in width, "1"
    // against "7.9".
    EXPECT_EQ(text(17, 6, static_cast<int>(expected.frequency_line.size())),
              expected.frequency_line);
    EXPECT_EQ(text(18, 6, 43), expected.turns_line);
}

// 7.9 and 8.1 close in on the change from 40 to 10 turns, and 1 and 30 lie well to either side.
// Whole numbers are shown without a decimal point.
INSTANTIATE_TEST_SUITE_P(
    Frequencies, CoilTurnsTest,
    ::testing::Values(
        CoilTurns{1.0f, "|<------ 40 ----->|", "For the design frequency  1  mhz.",
                  "The number of turns should be  40  to start"},
        CoilTurns{7.9f, "|<------ 40 ----->|", "For the design frequency  7.9  mhz.",
                  "The number of turns should be  40  to start"},
        // Exactly 8 MHz takes the long coil: a tap can always use fewer of
        // its turns.
        CoilTurns{8.0f, "|<------ 40 ----->|", "For the design frequency  8  mhz.",
                  "The number of turns should be  40  to start"},
        CoilTurns{8.1f, "|<------ 10 ----->|", "For the design frequency  8.1  mhz.",
                  "The number of turns should be  10  to start"},
        CoilTurns{30.0f, "|<------ 10 ----->|", "For the design frequency  30  mhz.",
                  "The number of turns should be  10  to start"}));

// What each answer hands back, after any wrong keys.
struct GoOnAnswer {
    std::string keys;
    AfterCoil after_coil;
    std::vector<int> tones;
};

// The keys are written as they are, so the case "\rY" prints a real carriage return.
void PrintTo(const GoOnAnswer& answer, std::ostream* out) { *out << answer.keys; }

class GoOnAnswerTest : public FeedPointCoilTest,
                       public ::testing::WithParamInterface<GoOnAnswer> {};

// Comparing the optional with a plain value fails when it is empty, so no separate check is
// needed. The script must also be used up: for "xN" the x sounds the wrong-key tones and the N
// then answers, which shows that the wrong key did not end the screen.
TEST_P(GoOnAnswerTest, ReturnsTheAnswer) {
    const GoOnAnswer& expected = GetParam();
    EXPECT_EQ(run_coil(14.2f, expected.keys), Outcome::returned);
    EXPECT_EQ(after_coil, expected.after_coil);
    EXPECT_EQ(tone_frequencies(), expected.tones);
    EXPECT_TRUE(backend.script_finished());
}

// Both cases of each letter count, and Enter is a wrong key like x: the question has no default
// answer.
INSTANTIATE_TEST_SUITE_P(
    Answers, GoOnAnswerTest,
    ::testing::Values(GoOnAnswer{"Y", AfterCoil::go_on, {}}, GoOnAnswer{"y", AfterCoil::go_on, {}},
                      GoOnAnswer{"N", AfterCoil::leave, {}}, GoOnAnswer{"n", AfterCoil::leave, {}},
                      GoOnAnswer{"xN", AfterCoil::leave, kWrongKeyTones},
                      GoOnAnswer{"\rY", AfterCoil::go_on, kWrongKeyTones}));

// Here the wrong key is the last one, so the run ends with the question still showing and no
// answer handed back.
TEST_F(FeedPointCoilTest, WrongKeyGivesNoAnswerAndLeavesTheScreenAsItIs) {
    EXPECT_EQ(run_coil(7.9f, "x"), Outcome::script_ended);
    EXPECT_FALSE(after_coil.has_value());
    EXPECT_EQ(tone_frequencies(), kWrongKeyTones);
    expect_text(23, 27, "CONTINUE WITH PROGRAM  Y  or  N");
}

}  // namespace
