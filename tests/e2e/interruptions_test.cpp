// Interruptions in the middle of typing, in the real program: Ctrl-Z and
// "fg", a stop from outside and a continue, Ctrl-L over another program's
// output, a terminal shrunk below 80x25 and grown back, Ctrl-C, a paste of
// more characters than a field takes, and keys typed faster than the screens
// are drawn. Each time the screen comes back as it was and the typing goes
// on where it stood.
#include <gtest/gtest.h>

#include <signal.h>

#include <string>
#include <vector>

#include "pty_session.h"

namespace {

// Starts the program and opens the half-wave dipole's frequency field.
void open_dipole_field(PtySession& p) {
    ASSERT_TRUE(p.wait_for_text(23, 76, "╝")) << p.screen_dump();
    p.type("11");
    ASSERT_TRUE(p.wait_for_field(18, 50)) << p.screen_dump();
}

// Finishes the dipole design from its field and checks the figure typed.
void finish_dipole(PtySession& p, const char* keys, const char* shown_frequency) {
    p.type(keys);
    ASSERT_TRUE(p.wait_for_text(22, 29, " USE IT AGAIN  Y  OR  N ")) << p.screen_dump();
    EXPECT_EQ(p.text(15, 46, 13), shown_frequency) << p.screen_dump();
    p.type("N");
    ASSERT_TRUE(p.wait_for_text(5, 34, "- MAIN MENU  3 -")) << p.screen_dump();
    p.type("77");
    const std::optional<Ending> ending = p.wait_for_end();
    ASSERT_TRUE(ending.has_value()) << p.screen_dump();
    EXPECT_EQ(ending->status, 0);
    EXPECT_EQ(p.text(11, 39, 2), "73");
}

TEST(Interruption, CtrlZInAFieldAndFgBringBackTheFieldWithItsCharacters) {
    Launch launch;
    launch.as_job = true;
    PtySession p(launch);
    ASSERT_NO_FATAL_FAILURE(open_dipole_field(p));
    p.type("14.");
    ASSERT_TRUE(p.wait_for_field(18, 53)) << p.screen_dump();
    const std::string before = p.snapshot();

    p.type("\x1a");
    ASSERT_TRUE(p.wait_for_stop());
    p.settle(0.1);
    std::string difference;
    EXPECT_TRUE(same_settings(p.settings_before(), p.settings(), difference)) << difference;
    EXPECT_EQ(p.row_text(18), "") << "the normal screen is back while stopped";
    EXPECT_TRUE(p.cursor_visible());

    p.continue_job();
    ASSERT_TRUE(p.wait_for_text(18, 50, "14.")) << p.screen_dump();
    ASSERT_TRUE(p.wait_for_field(18, 53)) << p.screen_dump();
    EXPECT_EQ(p.snapshot(), before) << p.screen_dump();
    EXPECT_EQ(p.settings().c_lflag & (ECHO | ICANON), 0u);

    // The field still holds "14.": one more digit makes 14.2.
    ASSERT_NO_FATAL_FAILURE(finish_dipole(p, "2\r", "  14.200 mhz."));
}

// A stop from outside (kill -STOP, which no program can catch) in the middle
// of a field, while the shell puts the terminal back into line mode with
// echo and prints its lines; then "fg". The program takes its terminal modes
// back and draws the whole screen again from its model, the field and its
// characters intact.
TEST(Interruption, StopFromOutsideAndContinueTakeTheTerminalBack) {
    Launch launch;
    launch.as_job = true;
    PtySession p(launch);
    ASSERT_NO_FATAL_FAILURE(open_dipole_field(p));
    p.type("14.");
    ASSERT_TRUE(p.wait_for_field(18, 53)) << p.screen_dump();
    const std::string before = p.snapshot();
    const termios program_settings = p.settings();

    p.signal_foreground(SIGSTOP);
    ASSERT_TRUE(p.wait_for_stop());
    p.set_settings(p.settings_before());
    p.write_to_terminal("\r\n[1]+  Stopped                 antenna-calc\r\n$ fg\r\nantenna-calc\r\n");
    ASSERT_TRUE(p.wait_until([&] { return p.snapshot() != before; }));

    p.continue_job();
    EXPECT_TRUE(p.wait_until([&] { return p.snapshot() == before; })) << p.screen_dump();
    ASSERT_TRUE(p.wait_for_field(18, 53)) << p.screen_dump();
    EXPECT_EQ(p.snapshot(), before) << p.screen_dump();
    std::string difference;
    EXPECT_TRUE(same_settings(program_settings, p.settings(), difference)) << difference;
    EXPECT_TRUE(p.application_cursor_keys());
    EXPECT_EQ(p.bells(), 0);

    // The field still holds "14.": one more digit makes 14.2.
    ASSERT_NO_FATAL_FAILURE(finish_dipole(p, "2\r", "  14.200 mhz."));
}

// Another program writes over the screen in the middle of a field (a
// message to all users, a background job), leaving its colours and a
// line-drawing character set in force. Ctrl-L draws the whole screen again
// from the model, sounds no tone and types nothing into the field.
TEST(Interruption, CtrlLRepaintsOverForeignOutput) {
    PtySession p;
    ASSERT_NO_FATAL_FAILURE(open_dipole_field(p));
    p.type("14.");
    ASSERT_TRUE(p.wait_for_field(18, 53)) << p.screen_dump();
    const std::string before = p.snapshot();

    p.write_to_terminal("\x1b[10;20H\x1b[1;33;41mBroadcast message from root\r\n\r\n"
                        "The system is going down\x1b(0 lqqk\r\n\x1b[2;1H\x1b[K\x1b[?25h");
    ASSERT_TRUE(p.wait_until([&] { return p.snapshot() != before; }));
    p.type("\x0c");
    EXPECT_TRUE(p.wait_until([&] { return p.snapshot() == before; })) << p.screen_dump();
    ASSERT_TRUE(p.wait_for_field(18, 53)) << p.screen_dump();
    EXPECT_EQ(p.snapshot(), before) << p.screen_dump();
    EXPECT_EQ(p.bells(), 0);

    // A second Ctrl-L over an intact screen changes nothing either.
    p.type("\x0c");
    ASSERT_TRUE(p.wait_for_field(18, 53)) << p.screen_dump();
    EXPECT_EQ(p.snapshot(), before) << p.screen_dump();
    EXPECT_EQ(p.bells(), 0);
    ASSERT_NO_FATAL_FAILURE(finish_dipole(p, "2\r", "  14.200 mhz."));
}

TEST(Interruption, ShrinkingInAFieldShowsTheSizeAndGrowingBackRestoresIt) {
    PtySession p;
    ASSERT_TRUE(p.wait_for_text(23, 76, "╝")) << p.screen_dump();
    p.type("62");
    ASSERT_TRUE(p.wait_for_field(16, 45)) << p.screen_dump();
    p.type("37.");
    ASSERT_TRUE(p.wait_for_field(16, 48)) << p.screen_dump();
    const std::string before = p.snapshot();

    p.resize(20, 60);
    ASSERT_TRUE(p.wait_for_text(1, 1, "Terminal too small: needs 80x25, has 60x20")) << p.screen_dump();
    for (int row = 2; row <= 20; ++row) EXPECT_EQ(p.row_text(row), "") << "row " << row;

    p.resize(25, 80);
    ASSERT_TRUE(p.wait_for_text(3, 31, "- 1/4 WAVE `Q' MATCH -")) << p.screen_dump();
    ASSERT_TRUE(p.wait_for_field(16, 48)) << p.screen_dump();
    EXPECT_EQ(p.snapshot(), before) << p.screen_dump();

    p.type("5\r");
    ASSERT_TRUE(p.wait_for_field(17, 45)) << p.screen_dump();
    p.type("75\r");
    ASSERT_TRUE(p.wait_for_text(22, 29, " AGAIN  Y  OR  N  >>>>> ")) << p.screen_dump();
    EXPECT_EQ(p.text(19, 54, 11), "  53.0 OHMS");
    p.type("N77");
    const std::optional<Ending> ending = p.wait_for_end();
    ASSERT_TRUE(ending.has_value()) << p.screen_dump();
    EXPECT_EQ(ending->status, 0);
}

// Ctrl-C while a field shows the cursor: status 130, the terminal settings
// as before, the cursor visible, and nothing left behind.
TEST(Interruption, CtrlCInAFieldRestoresTheTerminal) {
    PtySession p;
    ASSERT_NO_FATAL_FAILURE(open_dipole_field(p));
    p.type("7");
    ASSERT_TRUE(p.wait_for_field(18, 51)) << p.screen_dump();
    p.type("\x03");
    const std::optional<Ending> ending = p.wait_for_end();
    ASSERT_TRUE(ending.has_value()) << p.screen_dump();
    EXPECT_TRUE(ending->exited);
    EXPECT_EQ(ending->status, 130);
    std::string difference;
    EXPECT_TRUE(same_settings(p.settings_before(), p.settings(), difference)) << difference;
    EXPECT_TRUE(p.cursor_visible());
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(p.row_text(row), "") << "row " << row;
    EXPECT_EQ(p.standard_error(), "");
}

// A paste longer than the field: the field takes its eight characters, each
// key after them sounds the full-field tone, and nothing else on the screen
// changes. The field then reads on as usual.
TEST(Interruption, PasteOfMoreCharactersThanAFieldTakes) {
    PtySession p;
    ASSERT_NO_FATAL_FAILURE(open_dipole_field(p));
    std::vector<std::string> before;
    for (int row = 1; row <= 25; ++row) before.push_back(p.row_text(row));

    p.type("1234567890123");
    EXPECT_TRUE(p.wait_until([&] { return p.bells() >= 5; })) << "bells " << p.bells();
    ASSERT_TRUE(p.wait_for_field(18, 58)) << p.screen_dump();
    p.settle(0.3);
    EXPECT_EQ(p.bells(), 5);
    EXPECT_EQ(p.text(18, 50, 9), "12345678◄");
    for (int row = 1; row <= 25; ++row) {
        if (row == 18) continue;
        EXPECT_EQ(p.row_text(row), before[static_cast<std::size_t>(row - 1)]) << "row " << row;
    }

    // 12345678 MHz is out of range: the field is read again from its start.
    p.type("\r");
    ASSERT_TRUE(p.wait_for_field(18, 50)) << p.screen_dump();
    ASSERT_NO_FATAL_FAILURE(finish_dipole(p, "14.2\r", "  14.200 mhz."));
}

// Menu keys typed faster than the menus are drawn: the menus take keys
// typed ahead, so they all count, and the last menu is drawn whole, exactly
// as at start, with no wrong-key tone.
TEST(Interruption, KeysTypedFasterThanTheMenusAreDrawn) {
    PtySession p;
    ASSERT_TRUE(p.wait_for_text(23, 76, "╝")) << p.screen_dump();
    ASSERT_TRUE(p.wait_for_quiet());
    const std::string main_menu = p.snapshot();

    p.type("176717671767");  // wire, main, tools, main: three times
    p.settle(0.5);
    EXPECT_EQ(p.snapshot(), main_menu) << p.screen_dump();
    EXPECT_EQ(p.bells(), 0);

    p.type("16");  // the wire menu's FUTURE EXPANSION draws the wire menu again
    ASSERT_TRUE(p.wait_for_text(5, 34, "- MAIN MENU  3 -")) << p.screen_dump();
    p.type("77");
    const std::optional<Ending> ending = p.wait_for_end();
    ASSERT_TRUE(ending.has_value()) << p.screen_dump();
    EXPECT_EQ(ending->status, 0);
}

// A paste of a thousand characters into an eight-character field: the
// keyboard buffer holds fifteen keys and drops the rest, so the field fills,
// a few full-field tones sound, and the program answers again within
// seconds instead of beeping for minutes.
TEST(Interruption, LongPasteIsCutToTheKeyboardBuffer) {
    PtySession p;
    ASSERT_NO_FATAL_FAILURE(open_dipole_field(p));
    p.type(std::string(1000, '1'));
    ASSERT_TRUE(p.wait_for_field(18, 58)) << p.screen_dump();
    p.settle(2.0);  // fifteen keys at most: seven full-field tones, 1.5 s
    EXPECT_LE(p.bells(), 7);
    EXPECT_EQ(p.text(18, 50, 9), "11111111◄");
    ASSERT_NO_FATAL_FAILURE(finish_dipole(p, "\b\b\b\b\b\b\b\b14.2\r", "  14.200 mhz."));
}

}  // namespace
