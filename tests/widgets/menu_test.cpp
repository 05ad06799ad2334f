// The menu screen: its layout, wrong keys, and keys typed ahead.
#include <gtest/gtest.h>

#include "support/console_fixture.h"
#include "widgets/menu.h"

namespace {

class MenuTest : public ConsoleTest {
protected:
    // Returns an empty string when the script ends before a choice is made; last_outcome tells how
    // the run finished.
    std::string choose() {
        std::string choice;
        last_outcome = run([&] {
            choice = run_menu("TITLE LINE", " 9 -", {"one", "two", "three", "four", "five", "six", "seven"});
        });
        return choice;
    }
    Outcome last_outcome = Outcome::returned;
};

TEST_F(MenuTest, DrawsFramesTitleHeadingEntriesAndPrompt) {
    // With no key queued the menu draws itself and stops at its first wait, leaving the full
    // screen to inspect.
    choose();
    EXPECT_EQ(last_outcome, Outcome::script_ended);
    expect_text(3, 10, "TITLE LINE");
    expect_text(5, 34, "- MAIN MENU  9 -");
    EXPECT_EQ(code(4, 4), 201);
    EXPECT_EQ(code(4, 76), 187);
    EXPECT_EQ(code(23, 4), 200);
    EXPECT_EQ(code(23, 76), 188);
    EXPECT_EQ(code(6, 20), 201);
    EXPECT_EQ(code(22, 60), 188);
    expect_text(8, 28, "1.) one");
    // Entries are two rows apart: the seventh is on row 8 + 6 * 2 = 20.
    expect_text(20, 28, "7.) seven");
    expect_text(22, 30, " [ ENTER ] CHOICE ->  ");
    // The prompt replaces part of the inner frame's bottom edge only.
    EXPECT_EQ(text(22, 21, 9), std::string(9, '\xcd'));
    // The prompt is 22 characters long and covers columns 30 to 51, so the edge resumes at 52 and
    // runs to 59, beside the corner at 60.
    EXPECT_EQ(text(22, 52, 8), std::string(8, '\xcd'));
    EXPECT_FALSE(screen().cursor_visible());
}

TEST_F(MenuTest, WrongKeysSoundTheWrongKeyPatternAndChangeNothing) {
    choose();
    const std::string before = dump();
    // "0" and "8" lie just outside the valid range, and Enter counts as a wrong key despite the
    // prompt's wording.
    const std::string wrong_keys[] = {"0", "8", "a", kEnter, extended_key(72), " "};
    for (const std::string& key : wrong_keys) {
        backend.clear_tones();
        backend.press(key);
        choose();
        EXPECT_EQ(tone_frequencies(), (std::vector<int>{300, 500})) << "key code " << int(key[0]);
        EXPECT_EQ(dump(), before);
    }
}

TEST_F(MenuTest, AcceptsOneToSeven) {
    for (const char* key : {"1", "4", "7"}) {
        backend.type(key);
        // One key press completes the choice; no Enter follows it.
        EXPECT_EQ(choose(), key);
        EXPECT_EQ(last_outcome, Outcome::returned);
        EXPECT_TRUE(backend.tones().empty());
    }
}

TEST_F(MenuTest, KeyTypedAheadIsTakenAtOnce) {
    backend.type_ahead("5");
    EXPECT_EQ(choose(), "5");
    // Zero waits shows the key came from the buffer, which the menu keeps, unlike edit_field.
    EXPECT_EQ(backend.waits(), 0);
}

}  // namespace
