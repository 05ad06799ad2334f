// The terminal's side of the signals: Ctrl-Z and a continue are noted and
// the program stops itself, and a crash or a real fault gives back the held
// output and still kills. (The watch itself: tests/system.)
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "console/terminal/terminal_signals.h"

namespace {

// Ctrl-Z is noted, not obeyed in the handler: the program stops itself from
// its main loop once the terminal is given back, and the continue that ends
// that stop is not mistaken for the end of a stop from outside. A continue
// after a stop the program did not make is noted.
TEST(TerminalSignalsTest, StopIsNotedAndTheProgramStopsItselfUntilContinued) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setpgid(0, 0);  // a group whose parent is outside it: the stop is not discarded
        int failures = 0;
        SignalWatch watch(terminal_signals());
        raise(SIGTSTP);
        if (!watch.take_suspend()) failures |= 1;
        if (watch.take_suspend()) failures |= 2;
        stop_process(watch);
        if (watch.take_continue()) failures |= 4;
        raise(SIGTSTP);  // the handler is back: noted again, no stop
        if (!watch.take_suspend()) failures |= 8;
        raise(SIGCONT);
        if (!watch.take_continue()) failures |= 16;
        _exit(failures);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    EXPECT_EQ(WSTOPSIG(status), SIGTSTP);
    kill(child, SIGCONT);
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    if (WIFSTOPPED(status)) {
        ADD_FAILURE() << "stopped again by a Ctrl-Z that should only be noted";
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return;
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failure bits";
}

// Standard error held in a file with one message in it, and the emergency
// restore armed to hand it back to standard error, as while curses runs.
void arm_with_held_message(std::string_view message) {
    char name[] = "/tmp/held-XXXXXX";
    const int held = mkstemp(name);
    unlink(name);
    [[maybe_unused]] ssize_t written = write(held, message.data(), message.size());
    EmergencyRestore restore;
    restore.held_fd = held;
    restore.saved_fd = dup(STDERR_FILENO);
    restore.target_fd = STDERR_FILENO;
    arm_emergency_restore(restore);
}

TEST(TerminalSignalsDeathTest, CrashHandsBackTheHeldOutputAndStillDies) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            arm_with_held_message("held message before the crash\n");
            raise(SIGABRT);
        },
        ::testing::KilledBySignal(SIGABRT), "held message before the crash");
}

// A real fault (an illegal instruction, raised by the processor) cannot be
// returned from: the terminal and the held output are given back and the
// program dies of the signal instead of being asked to end.
TEST(TerminalSignalsDeathTest, RealFaultCrashesInsteadOfEnding) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SignalWatch watch(terminal_signals());
            arm_with_held_message("held message before the fault\n");
            __builtin_trap();
        },
        ::testing::KilledBySignal(SIGILL), "held message before the fault");
}

}  // namespace
