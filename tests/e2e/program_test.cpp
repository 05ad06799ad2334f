// The real program in a real terminal emulator: the main menu's texts and
// glyphs at their places, the moves between the menus, the exit screen left
// readable, keys the menus refuse (Ctrl-S and Ctrl-Q among them), the
// signals that end the program, the refusals to start, a terminal that is
// too small and the keys typed into it, and the terminal settings given back
// on every way out.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstring>

#include <string>
#include <vector>

#include "pty_session.h"

namespace {

std::string repeated(const std::string& glyph, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += glyph;
    return text;
}

// Starts the program and waits for the main menu.
class RunningProgram : public ::testing::Test {
protected:
    void start(const Launch& launch = {}) {
        session.emplace(launch);
        ASSERT_TRUE(session->wait_for_text(5, 34, "- MAIN MENU - ")) << screen_dump();
        // The screen is drawn from the top: the frame's last corner comes last.
        ASSERT_TRUE(session->wait_for_text(23, 76, "╝")) << screen_dump();
    }
    PtySession& program() { return *session; }
    std::string screen_dump() const { return session->screen_dump(); }
    // The program ends with the given exit status and the terminal as before.
    void expect_end(int status) {
        const std::optional<Ending> ending = session->wait_for_end();
        ASSERT_TRUE(ending.has_value()) << "the program did not end\n" << screen_dump();
        EXPECT_TRUE(ending->exited) << "killed by signal " << ending->status;
        EXPECT_EQ(ending->status, status);
        std::string difference;
        EXPECT_TRUE(same_settings(session->settings_before(), session->settings(), difference)) << difference;
    }

    std::optional<PtySession> session;
};

class MainMenu : public RunningProgram {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start()); }
};

TEST_F(MainMenu, ShowsTitleHeadingEntriesAndFramesInPlace) {
    PtySession& p = program();
    EXPECT_EQ(p.text(3, 10, 43), "BY: ZORVEN - QQ0QQ -  7/27/92  VERSION 2.15");
    EXPECT_EQ(p.text(5, 34, 14), "- MAIN MENU - ");
    const std::vector<std::string> entries = {
        "1.)  WIRE ANTENNAS ",      "2.)  YAGHI BEAM ANTENNA", "3.)  CUBICAL QUAD ANTENNA",
        "4.)  1/4 or 5/8 VERTICAL ", "5.)  REDUCED SIZE DIPOLE", "6.)  -=- NEXT MENU -=-",
        "7.)  -=- EXIT TO DOS -=-",
    };
    for (int i = 0; i < 7; ++i) {
        const int row = 8 + 2 * i;
        EXPECT_EQ(p.text(row, 28, static_cast<int>(entries[i].size())), entries[i]) << "row " << row;
    }
    EXPECT_EQ(p.text(22, 30, 22), " [ ENTER ] CHOICE ->  ");

    // Outer frame 4..76 by 4..23, inner frame 20..60 by 6..22.
    EXPECT_EQ(p.text(4, 4, 73), "╔" + repeated("═", 71) + "╗");
    EXPECT_EQ(p.text(23, 4, 73), "╚" + repeated("═", 71) + "╝");
    for (int row = 5; row <= 22; ++row) {
        EXPECT_EQ(p.text(row, 4, 1), "║") << "row " << row;
        EXPECT_EQ(p.text(row, 76, 1), "║") << "row " << row;
    }
    EXPECT_EQ(p.text(6, 20, 41), "╔" + repeated("═", 39) + "╗");
    EXPECT_EQ(p.text(22, 20, 10), "╚" + repeated("═", 9));
    EXPECT_EQ(p.text(22, 52, 9), repeated("═", 8) + "╝");
    for (int row = 7; row <= 21; ++row) {
        EXPECT_EQ(p.text(row, 20, 1), "║") << "row " << row;
        EXPECT_EQ(p.text(row, 60, 1), "║") << "row " << row;
    }

    // Light grey on black, cursor hidden, and the program owns the settings.
    EXPECT_EQ(p.foreground(8, 28), 7);
    EXPECT_EQ(p.background(8, 28), 0);
    EXPECT_EQ(p.foreground(4, 4), 7);
    EXPECT_FALSE(p.cursor_visible());
    EXPECT_EQ(p.settings().c_lflag & (ECHO | ICANON), 0u);
}

TEST_F(MainMenu, MovesBetweenTheMenusAndLeavesTheExitScreenReadable) {
    struct Step {
        const char* key;
        const char* heading;
        const char* first_entry;
    };
    const Step steps[] = {
        {"1", "- MAIN MENU  3 -", "1.) DIPOLE ANTENNA"},
        {"7", "- MAIN MENU - ", "1.)  WIRE ANTENNAS "},
        {"6", "- MAIN MENU  2 -", "1.) 1/4 WAVE COAX TRANSFORMER"},
        {"7", "- MAIN MENU - ", "1.)  WIRE ANTENNAS "},
    };
    PtySession& p = program();
    for (const Step& step : steps) {
        p.type(step.key);
        EXPECT_TRUE(p.wait_for_text(5, 34, step.heading)) << "after " << step.key << "\n" << screen_dump();
        EXPECT_TRUE(p.wait_for_text(8, 28, step.first_entry)) << "after " << step.key << "\n" << screen_dump();
    }
    p.type("7");
    expect_end(0);

    // The exit screen stays in the terminal after the program has ended.
    EXPECT_EQ(p.text(11, 39, 2), "73") << screen_dump();
    EXPECT_EQ(p.text(13, 23, 37), "DE  QUEBEC QUEBEC 0 QUEBEC QUEBEC !!!") << screen_dump();
    EXPECT_EQ(p.text(2, 2, 1), "╔");
    EXPECT_EQ(p.text(2, 78, 1), "╗");
    EXPECT_EQ(p.text(22, 2, 1), "╚");
    EXPECT_EQ(p.text(10, 10, 1), "╔");
    EXPECT_EQ(p.text(14, 68, 1), "╝");
    EXPECT_TRUE(p.cursor_visible());
    EXPECT_EQ(p.standard_error(), "");
}

// Keys no menu accepts: each sounds the wrong-key pattern (two bells) and
// leaves the menu as it is. The sequences with digits inside show that an
// unknown sequence is taken whole, never as the digits it contains.
TEST_F(MainMenu, RefusesEveryOtherKeyWithTwoBells) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"letter", "a"},
        {"eight", "8"},
        {"Enter", "\r"},
        {"Backspace", "\x7f"},
        {"Up arrow", "\x1b[A"},
        {"F1", "\x1bOP"},
        {"Delete", "\x1b[3~"},
        {"Ctrl-Up", "\x1b[1;5A"},
        {"unknown sequence with digits", "\x1b[1;2;3z"},
        {"Alt-1", "\x1b" "1"},
        {"non-ASCII character", "é"},
        {"Escape alone", "\x1b"},
    };
    PtySession& p = program();
    int bells = 0;
    for (const Case& key : cases) {
        p.type(key.bytes);
        bells += 2;
        EXPECT_TRUE(p.wait_until([&] { return p.bells() >= bells; })) << key.what << ": bells " << p.bells();
        p.settle(0.25);
        EXPECT_EQ(p.bells(), bells) << key.what;
        EXPECT_EQ(p.text(5, 34, 14), "- MAIN MENU - ") << key.what << "\n" << screen_dump();
        bells = p.bells();
    }
    p.type("7");
    expect_end(0);
}

// Ctrl-S and Ctrl-Q do not freeze the screen: output flow control is off
// while the program runs (and back afterwards), so they arrive as keys, are
// refused like any other, and the next menu key acts at once.
TEST_F(MainMenu, CtrlSAndCtrlQAreKeysNotFlowControl) {
    PtySession& p = program();
    EXPECT_EQ(p.settings().c_iflag & IXON, 0u);
    p.type("\x13");
    EXPECT_TRUE(p.wait_until([&] { return p.bells() >= 2; })) << "bells " << p.bells();
    p.type("6");
    EXPECT_TRUE(p.wait_for_text(5, 34, "- MAIN MENU  2 -")) << screen_dump();
    p.type("\x11");
    EXPECT_TRUE(p.wait_until([&] { return p.bells() >= 4; })) << "bells " << p.bells();
    p.type("7");
    EXPECT_TRUE(p.wait_for_text(5, 34, "- MAIN MENU - ")) << screen_dump();
    p.type("7");
    expect_end(0);
    EXPECT_NE(p.settings().c_iflag & IXON, 0u) << "flow control is given back";
    EXPECT_EQ(p.bells(), 4);
}

TEST_F(MainMenu, CostsNoCpuWhileWaiting) {
    PtySession& p = program();
    p.settle(0.2);
    const double before = p.cpu_seconds();
    p.settle(1.0);
    EXPECT_LT(p.cpu_seconds() - before, 0.03);
    p.type("7");
    expect_end(0);
}

// Ctrl-C and every other signal whose default action would end the program
// (the fault signals too, when another process sends them): the program
// stops at once with 128 + the signal number, gives the terminal back (its
// settings, the normal screen, the cursor, the keypad mode and the colours)
// and prints nothing.
TEST_F(RunningProgram, EndingSignalsRestoreTheTerminal) {
    struct Case {
        const char* what;
        const char* typed;  // a key the terminal turns into the signal
        int signo;          // or a signal sent directly
        int status;
    };
    const Case cases[] = {
        {"Ctrl-C", "\x03", 0, 130},
        {"Ctrl-\\", "\x1c", 0, 131},
        {"SIGTERM", nullptr, SIGTERM, 143},
        {"SIGHUP", nullptr, SIGHUP, 129},
        {"SIGPIPE", nullptr, SIGPIPE, 141},
        {"SIGUSR1", nullptr, SIGUSR1, 138},
        {"SIGUSR2", nullptr, SIGUSR2, 140},
        {"SIGALRM", nullptr, SIGALRM, 142},
        {"SIGVTALRM", nullptr, SIGVTALRM, 154},
        {"SIGPROF", nullptr, SIGPROF, 155},
        {"SIGXCPU", nullptr, SIGXCPU, 152},
        {"SIGXFSZ", nullptr, SIGXFSZ, 153},
        {"SIGPOLL", nullptr, SIGPOLL, 157},
        {"SIGSTKFLT", nullptr, SIGSTKFLT, 144},
        {"SIGPWR", nullptr, SIGPWR, 158},
        {"SIGSYS", nullptr, SIGSYS, 159},
        {"SIGTRAP", nullptr, SIGTRAP, 133},
        {"SIGBUS", nullptr, SIGBUS, 135},
        {"SIGILL", nullptr, SIGILL, 132},
        {"SIGFPE", nullptr, SIGFPE, 136},
        {"first real-time signal", nullptr, SIGRTMIN, 128 + SIGRTMIN},
        {"last real-time signal", nullptr, SIGRTMAX, 128 + SIGRTMAX},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        ASSERT_NO_FATAL_FAILURE(start());
        EXPECT_TRUE(program().application_cursor_keys()) << "the program sets the keypad mode";
        if (entry.typed != nullptr) {
            program().type(entry.typed);
        } else {
            program().send_signal(entry.signo);
        }
        expect_end(entry.status);
        for (int row = 1; row <= 25; ++row) EXPECT_EQ(program().row_text(row), "") << "row " << row;
        EXPECT_TRUE(program().cursor_visible());
        EXPECT_FALSE(program().application_cursor_keys());
        EXPECT_TRUE(program().pen_is_plain());
        EXPECT_EQ(program().standard_error(), "");
        session.reset();
    }
}

// Without colours (NO_COLOR) the screen is drawn in the terminal's own
// colours; in a locale without UTF-8 the frames come from the terminal's
// line-drawing set and the final screen is printed in ASCII.
TEST(Rendering, NoColourAndAsciiLocale) {
    struct Case {
        const char* what;
        std::vector<std::string> environment;
        const char* corner;        // (4, 4) on the main menu
        const char* edge;          // (4, 5)
        int foreground;            // at (8, 28)
        const char* final_corner;  // (2, 2) of the exit screen left behind
        const char* final_edge;    // (2, 3)
    };
    const std::vector<Case> cases = {
        {"UTF-8", {"TERM=xterm-256color", "LC_ALL=C.UTF-8"}, "╔", "═", 7, "╔", "═"},
        {"NO_COLOR", {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "NO_COLOR=1"}, "╔", "═", -1, "╔", "═"},
        {"C locale", {"TERM=xterm-256color", "LC_ALL=C"}, "┌", "─", 7, "+", "="},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        Launch launch;
        launch.environment = entry.environment;
        PtySession p(launch);
        ASSERT_TRUE(p.wait_for_text(5, 34, "- MAIN MENU - "));
        ASSERT_TRUE(p.wait_for_text(23, 76, entry.corner == std::string("╔") ? "╝" : "┘"));
        EXPECT_EQ(p.text(4, 4, 1), entry.corner);
        EXPECT_EQ(p.text(4, 5, 1), entry.edge);
        EXPECT_EQ(p.text(8, 28, 19), "1.)  WIRE ANTENNAS ");
        EXPECT_EQ(p.foreground(8, 28), entry.foreground);
        p.type("7");
        const std::optional<Ending> ending = p.wait_for_end();
        ASSERT_TRUE(ending.has_value());
        EXPECT_EQ(ending->status, 0);
        EXPECT_EQ(p.text(2, 2, 1), entry.final_corner);
        EXPECT_EQ(p.text(2, 3, 1), entry.final_edge);
        EXPECT_EQ(p.text(13, 23, 37), "DE  QUEBEC QUEBEC 0 QUEBEC QUEBEC !!!");
    }
}

// A crash still gives the terminal back before the program dies of it.
TEST_F(RunningProgram, CrashRestoresTheTerminalAndStillDies) {
    for (int signo : {SIGSEGV, SIGABRT}) {
        SCOPED_TRACE(strsignal(signo));
        ASSERT_NO_FATAL_FAILURE(start());
        program().send_signal(signo);
        const std::optional<Ending> ending = program().wait_for_end();
        ASSERT_TRUE(ending.has_value()) << "the program did not end";
        EXPECT_FALSE(ending->exited);
        EXPECT_EQ(ending->status, signo);
        std::string difference;
        EXPECT_TRUE(same_settings(program().settings_before(), program().settings(), difference)) << difference;
        EXPECT_EQ(program().row_text(5), "") << "the normal screen is back";
        EXPECT_TRUE(program().cursor_visible());
        session.reset();
    }
}

// Closing the terminal window ends the program at once, as SIGHUP does.
TEST_F(MainMenu, EndsWhenTheTerminalHangsUp) {
    program().hang_up();
    const std::optional<Ending> ending = program().wait_for_end();
    ASSERT_TRUE(ending.has_value()) << "the program did not end";
    EXPECT_TRUE(ending->exited) << "killed by signal " << ending->status;
    EXPECT_EQ(ending->status, 129);
}

// Where the program cannot run it says so in one line and exits with 1,
// leaving the terminal alone.
TEST(Refusal, OneLineOnStandardErrorAndStatusOne) {
    struct Case {
        const char* what;
        Launch launch;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"TERM=dumb", {25, 80, {"TERM=dumb", "LC_ALL=C.UTF-8"}, false, false}, "cannot place the cursor"},
        {"TERM unset", {25, 80, {"LC_ALL=C.UTF-8"}, false, false}, "TERM is not set"},
        {"unknown TERM", {25, 80, {"TERM=no-such-terminal", "LC_ALL=C.UTF-8"}, false, false}, "unknown terminal type"},
        {"output not a terminal", {25, 80, {"TERM=xterm-256color", "LC_ALL=C.UTF-8"}, true, false},
         "must be a terminal; for the commands that answer without one, see antenna-calc --help\n"},
        {"input not a terminal", {25, 80, {"TERM=xterm-256color", "LC_ALL=C.UTF-8"}, false, true},
         "must be a terminal; for the commands that answer without one, see antenna-calc --help\n"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        PtySession session(entry.launch);
        const std::optional<Ending> ending = session.wait_for_end();
        ASSERT_TRUE(ending.has_value());
        EXPECT_TRUE(ending->exited);
        EXPECT_EQ(ending->status, 1);
        const std::string error = session.standard_error();
        EXPECT_EQ(error.rfind("antenna-calc: ", 0), 0u) << error;
        EXPECT_NE(error.find(entry.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), error.size() - 1) << "one line: " << error;
        EXPECT_EQ(session.standard_output(), "");
        for (int row = 1; row <= 25; ++row) EXPECT_EQ(session.row_text(row), "") << "row " << row;
        std::string difference;
        EXPECT_TRUE(same_settings(session.settings_before(), session.settings(), difference)) << difference;
    }
}

// On a terminal smaller than 80x25 one line says what is needed; once the
// terminal is large enough the screen is drawn, at the top left of a larger
// one.
TEST(SmallTerminal, SaysTheSizeAndDrawsOnceLargeEnough) {
    PtySession p(Launch{20, 60});
    ASSERT_TRUE(p.wait_for_text(1, 1, "Terminal too small: needs 80x25, has 60x20")) << p.row_text(1);
    for (int row = 2; row <= 20; ++row) EXPECT_EQ(p.row_text(row), "") << "row " << row;

    p.resize(25, 79);
    EXPECT_TRUE(p.wait_for_text(1, 1, "Terminal too small: needs 80x25, has 79x25")) << p.row_text(1);

    p.resize(25, 80);
    EXPECT_TRUE(p.wait_for_text(5, 34, "- MAIN MENU - ")) << p.row_text(5);
    EXPECT_EQ(p.text(4, 4, 1), "╔");
    EXPECT_EQ(p.row_text(1), "");

    p.resize(30, 100);
    p.settle(0.3);
    EXPECT_EQ(p.text(5, 34, 14), "- MAIN MENU - ");
    EXPECT_EQ(p.text(4, 76, 1), "╗");
    EXPECT_EQ(p.text(4, 77, 24), std::string(24, ' '));
    EXPECT_EQ(p.row_text(26), "");

    p.resize(24, 80);
    EXPECT_TRUE(p.wait_for_text(1, 1, "Terminal too small: needs 80x25, has 80x24")) << p.row_text(1);
    p.resize(25, 80);
    EXPECT_TRUE(p.wait_for_text(3, 10, "BY: ZORVEN - QQ0QQ -  7/27/92  VERSION 2.15")) << p.row_text(3);

    p.type("7");
    const std::optional<Ending> ending = p.wait_for_end();
    ASSERT_TRUE(ending.has_value());
    EXPECT_EQ(ending->status, 0);
}

// Narrower than its one line, the notice is wrapped (40x10) or shortened to
// the two sizes (10x3), and nothing else is on the screen.
TEST(SmallTerminal, NoticeFitsANarrowTerminal) {
    struct Case {
        int rows, columns;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {10, 40, {"Terminal too small: needs 80x25,", "has 40x10"}},
        {3, 10, {"needs", "80x25,", "has 10x3"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::to_string(entry.columns) + "x" + std::to_string(entry.rows));
        PtySession p(Launch{entry.rows, entry.columns});
        ASSERT_TRUE(p.wait_for_text(1, 1, entry.lines[0])) << p.row_text(1);
        ASSERT_TRUE(p.wait_for_quiet());
        for (int row = 1; row <= entry.rows; ++row) {
            const std::size_t index = static_cast<std::size_t>(row - 1);
            EXPECT_EQ(p.row_text(row), index < entry.lines.size() ? entry.lines[index] : "") << "row " << row;
        }
        p.type("\x03");
        const std::optional<Ending> ending = p.wait_for_end();
        ASSERT_TRUE(ending.has_value());
        EXPECT_EQ(ending->status, 130);
    }
}

// Keys typed while the notice shows act on nothing (at 60x20 "7" used to end
// the program and print its farewell into a terminal too narrow for it), and
// no tone answers them. Grown back to 80x25 the main menu is there untouched
// and takes keys again; Ctrl-C still ends the program while the notice shows.
TEST(SmallTerminal, KeysTypedWhileTheNoticeShowsAreDropped) {
    PtySession p;
    ASSERT_TRUE(p.wait_for_text(23, 76, "╝"));
    ASSERT_TRUE(p.wait_for_quiet());
    const std::string main_menu = p.snapshot();

    p.resize(20, 60);
    ASSERT_TRUE(p.wait_for_text(1, 1, "Terminal too small: needs 80x25, has 60x20")) << p.row_text(1);
    p.type("1");
    p.type("7");
    p.type("67x\r\x1b[A");
    p.settle(0.5);
    EXPECT_FALSE(p.wait_for_end(0).has_value()) << "the program ended";
    EXPECT_EQ(p.bells(), 0);
    EXPECT_EQ(p.row_text(1), "Terminal too small: needs 80x25, has 60x20");

    p.resize(25, 80);
    EXPECT_TRUE(p.wait_until([&] { return p.snapshot() == main_menu; })) << p.row_text(5);
    p.settle(0.3);
    EXPECT_EQ(p.snapshot(), main_menu);
    EXPECT_EQ(p.bells(), 0);
    p.type("6");
    EXPECT_TRUE(p.wait_for_text(5, 34, "- MAIN MENU  2 -")) << p.row_text(5);

    p.resize(20, 60);
    ASSERT_TRUE(p.wait_for_text(1, 1, "Terminal too small: needs 80x25, has 60x20")) << p.row_text(1);
    p.type("\x03");
    const std::optional<Ending> ending = p.wait_for_end();
    ASSERT_TRUE(ending.has_value());
    EXPECT_EQ(ending->status, 130);
    std::string difference;
    EXPECT_TRUE(same_settings(p.settings_before(), p.settings(), difference)) << difference;
}

}  // namespace

namespace {

// Ctrl-Z under a shell: the program stops with the terminal given back, and
// after "fg" it takes the terminal again, draws its screen anew and goes on.
TEST(Suspend, CtrlZGivesTheTerminalBackAndResumeRedraws) {
    Launch launch;
    launch.as_job = true;
    PtySession p(launch);
    ASSERT_TRUE(p.wait_for_text(23, 76, "╝"));
    std::string difference;
    EXPECT_FALSE(same_settings(p.settings_before(), p.settings(), difference)) << "the program owns the terminal";

    p.type("\x1a");
    ASSERT_TRUE(p.wait_for_stop());
    p.settle(0.1);
    EXPECT_TRUE(same_settings(p.settings_before(), p.settings(), difference)) << difference;
    EXPECT_EQ(p.row_text(5), "") << "the normal screen is back while stopped";
    EXPECT_TRUE(p.cursor_visible());

    p.continue_job();
    EXPECT_TRUE(p.wait_for_text(5, 34, "- MAIN MENU - "));
    EXPECT_TRUE(p.wait_for_text(23, 76, "╝"));
    EXPECT_EQ(p.text(3, 10, 43), "BY: ZORVEN - QQ0QQ -  7/27/92  VERSION 2.15");
    EXPECT_EQ(p.settings().c_lflag & (ECHO | ICANON), 0u);

    p.type("6");
    EXPECT_TRUE(p.wait_for_text(5, 34, "- MAIN MENU  2 -"));
    p.type("7");
    EXPECT_TRUE(p.wait_for_text(5, 34, "- MAIN MENU - "));
    p.type("7");
    const std::optional<Ending> ending = p.wait_for_end();
    ASSERT_TRUE(ending.has_value());
    EXPECT_EQ(ending->status, 0);
    EXPECT_TRUE(same_settings(p.settings_before(), p.settings(), difference)) << difference;
    EXPECT_EQ(p.text(11, 39, 2), "73");
}

}  // namespace
