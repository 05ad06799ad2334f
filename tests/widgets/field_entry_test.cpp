// The field editor, the frequency prompt and the two numeric helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "support/console_fixture.h"
#include "widgets/field_editor.h"
#include "widgets/frequency_prompt.h"

namespace {

class EditFieldTest : public ConsoleTest {
protected:
    // A field at row 10, column 20 taking ".", "/" and digits, with its error
    // text at row 12, column 30.
    std::string read_field(int limit = 5) {
        // This text survives when edit_field does not return, which keeps an unfinished entry
        // distinct from an empty one.
        std::string typed = "<none>";
        // 46 and 57 are the lowest and highest accepted character codes, both inclusive.
        outcome = run([&] { typed = edit_field({10, 20, limit, 46, 57, " BAD ", {12, 30}}); });
        return typed;
    }
    Outcome outcome = Outcome::returned;
};

TEST_F(EditFieldTest, TypedCharactersAreShownAndReturnedOnEnter) {
    backend.type("14.2\r");
    EXPECT_EQ(read_field(), "14.2");
    expect_text(10, 20, "14.2");
    EXPECT_FALSE(screen().cursor_visible()) << "hidden again on return";
    EXPECT_EQ(screen().cursor_column(), 24);
}

TEST_F(EditFieldTest, CursorIsAVisibleBlockWhileTyping) {
    // No Enter follows, so the script runs out while the editor still waits and the screen shows
    // its state in mid-entry.
    backend.type("1");
    read_field();
    EXPECT_EQ(outcome, Outcome::script_ended);
    EXPECT_TRUE(screen().cursor_visible());
    EXPECT_EQ(screen().cursor_start_line(), 0);
    EXPECT_EQ(screen().cursor_stop_line(), 7);
}

TEST_F(EditFieldTest, EnterOnAnEmptyFieldReturnsTheEmptyText) {
    backend.type("\r");
    EXPECT_EQ(read_field(), "");
}

TEST_F(EditFieldTest, BlankIsAlwaysAccepted) {
    // A blank has code 32, below the lower bound of 46, so it is accepted apart from the range.
    backend.type("1 4\r");
    EXPECT_EQ(read_field(), "1 4");
}

TEST_F(EditFieldTest, KeysTypedAheadAreDiscarded) {
    backend.type_ahead("99");
    backend.type("7\r");
    EXPECT_EQ(read_field(), "7");
}

TEST_F(EditFieldTest, RefusedCharacterShowsErrorEmptiesBufferAndRestartsTheField) {
    // The "a" (97) is above 57. It drops "14.2" from the buffer and moves the cursor back to
    // column 20, where 7 overwrites only the 1.
    backend.type("14.2a7\r");
    EXPECT_EQ(read_field(), "7");
    expect_text(12, 30, " BAD ");
    // The earlier characters stay on screen after the new 7.
    expect_text(10, 20, "74.2");
    EXPECT_EQ(tone_frequencies(), kRefusedTones);
    EXPECT_EQ(backend.tones()[0].ticks, 4);
    EXPECT_EQ(backend.tones()[1].ticks, 3);
    EXPECT_EQ(backend.tones()[2].ticks, 2);
}

TEST_F(EditFieldTest, ExtendedKeyIsRefused) {
    backend.press(extended_key(75));
    backend.type("\r");
    EXPECT_EQ(read_field(), "");
    expect_text(12, 30, " BAD ");
    EXPECT_EQ(tone_frequencies(), kRefusedTones);
}

TEST_F(EditFieldTest, FullFieldDropsEveryKeyWithOneToneAndNoErrorText) {
    // Both "a" and "4" arrive when the field is full and give one 600 tone each. The length check
    // therefore comes before the character check, or "a" would bring up the error text.
    backend.type("123a4\r");
    EXPECT_EQ(read_field(3), "123");
    EXPECT_EQ(tone_frequencies(), (std::vector<int>{600, 600}));
    EXPECT_EQ(backend.tones()[0].ticks, 4);
    expect_text(12, 30, "     ");
}

TEST_F(EditFieldTest, LimitZeroMeans255) {
    // The first 255 characters fill the field and the 256th is dropped, hence the single tone.
    backend.type(std::string(256, '1') + "\r");
    EXPECT_EQ(read_field(0), std::string(255, '1'));
    EXPECT_EQ(tone_frequencies(), (std::vector<int>{600}));
}

TEST_F(EditFieldTest, BackspaceLeavesSmallSquaresAndStepsBack) {
    // Each backspace puts a square over the character it removes, so two of them bring the cursor
    // from column 22 back to 20.
    backend.type("12\b\b");
    read_field();
    expect_text(10, 20, "\xfe\xfe");
    EXPECT_EQ(screen().cursor_column(), 20);
    EXPECT_TRUE(backend.tones().empty());
    // Backspace in an empty field removes nothing and sounds a 400 tone; Enter then still returns
    // the empty text.
    backend.type("\b\r");
    EXPECT_EQ(read_field(), "");
    EXPECT_EQ(tone_frequencies(), (std::vector<int>{400}));
    EXPECT_EQ(backend.tones()[0].ticks, 3);
}

TEST_F(EditFieldTest, BackspaceThenRetypeGivesTheNewText) {
    // The 4 lands on the square that replaced the 5, so no trace of the correction stays on
    // screen.
    backend.type("15\b4\r");
    EXPECT_EQ(read_field(), "14");
    expect_text(10, 20, "14");
}

class EnterFrequencyTest : public ConsoleTest {
protected:
    // Starts outside the accepted range, so a passing value must have been stored by
    // enter_frequency.
    float frequency = -1;
    Outcome enter() {
        return run([&] { enter_frequency(frequency, 5, 46, 57); });
    }
};

TEST_F(EnterFrequencyTest, DrawsItsBoxAndPrompt) {
    enter();
    EXPECT_EQ(code(19, 10), 201);
    EXPECT_EQ(code(21, 70), 188);
    expect_text(20, 15, "ENTER YOUR YOUR FREQUENCY IN MHZ.---> ");
    EXPECT_EQ(screen().cursor_row(), 20);
    EXPECT_EQ(screen().cursor_column(), 55);
}

TEST_F(EnterFrequencyTest, AcceptedValues) {
    struct Case {
        const char* typed;
        float expected;
    };
    // 1 and 1200 are the inclusive limits. In "14/" the slash passes the character check, but the
    // number ends before it.
    const Case cases[] = {{"1\r", 1.0f}, {"1200\r", 1200.0f}, {"14/\r", 14.0f}, {"14.2\r", 14.2f}};
    for (const Case& c : cases) {
        backend.type(c.typed);
        EXPECT_EQ(enter(), Outcome::returned) << c.typed;
        EXPECT_EQ(frequency, c.expected) << c.typed;
    }
}

TEST_F(EnterFrequencyTest, OutOfRangeIsAskedAgainWithoutAMessage) {
    // The first three entries are refused. On screen "1201" becomes ".201" and then "7201",
    // because each new entry overwrites from column 55.
    backend.type("0\r1201\r.\r7\r");
    EXPECT_EQ(enter(), Outcome::returned);
    EXPECT_EQ(frequency, 7.0f);
    EXPECT_TRUE(backend.tones().empty());
    EXPECT_EQ(text(22, 34, 14), std::string(14, ' '));
    // The old characters stay until typed over.
    expect_text(20, 55, "7201");
}

TEST_F(EnterFrequencyTest, LastTypedValueIsLeftInTheVariable) {
    // The value is stored before its range is checked, so 1500 reaches the caller's variable even
    // though the prompt asks again.
    backend.type("1500\r");
    EXPECT_EQ(enter(), Outcome::script_ended);
    EXPECT_EQ(frequency, 1500.0f);
}

TEST_F(EnterFrequencyTest, RefusedKeyShowsOutOfRangeOnRow22) {
    // The message comes from a refused character, not from a number outside 1 to 1200, which is
    // asked again silently.
    backend.type("a");
    enter();
    expect_text(22, 34, " OUT OF RANGE ");
}

}  // namespace
