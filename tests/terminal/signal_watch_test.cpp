// The signal handlers: an ending signal is noted (the first one wins) and
// wakes the wait through the pipe, a signal ignored at start stays ignored,
// Ctrl-Z and a continue are noted and the program stops itself, a resize is
// noted once, the earlier handlers come back afterwards, and a crash or a
// real fault gives back the held output and still kills.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "console/terminal/signal_watch.h"

namespace {

bool readable(int fd) {
    pollfd watched = {fd, POLLIN, 0};
    return poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN);
}

// Every catchable signal whose default action ends a process, the fault
// signals as sent by a process (raise counts as sent).
TEST(SignalWatchTest, EndingSignalsAreNotedAndWakeTheWait) {
    const int ending[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGPIPE, SIGALRM,   SIGUSR1,
                          SIGUSR2, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPOLL,   SIGSTKFLT,
                          SIGPWR,  SIGILL,    SIGTRAP, SIGBUS,  SIGFPE,  SIGSYS,    SIGRTMIN,
                          SIGRTMIN + 1, SIGRTMAX};
    for (int signo : ending) {
        SignalWatch watch;
        EXPECT_EQ(watch.stop_signal(), 0);
        EXPECT_FALSE(readable(watch.wake_fd()));
        raise(signo);
        EXPECT_EQ(watch.stop_signal(), signo) << strsignal(signo);
        EXPECT_TRUE(readable(watch.wake_fd())) << strsignal(signo);
        watch.drain();
        EXPECT_FALSE(readable(watch.wake_fd()));
        EXPECT_EQ(watch.stop_signal(), signo) << "the request to end stays";
    }
}

TEST(SignalWatchTest, FirstEndingSignalWins) {
    SignalWatch watch;
    raise(SIGTERM);
    raise(SIGINT);
    EXPECT_EQ(watch.stop_signal(), SIGTERM);
}

TEST(SignalWatchTest, ResizeIsNotedOnceAndEndsNothing) {
    SignalWatch watch;
    raise(SIGWINCH);
    EXPECT_TRUE(readable(watch.wake_fd()));
    EXPECT_EQ(watch.stop_signal(), 0);
    EXPECT_TRUE(watch.take_resize());
    EXPECT_FALSE(watch.take_resize());
}

// A signal ignored when the watch starts (as under nohup) stays ignored:
// it neither ends the program nor wakes the wait.
TEST(SignalWatchTest, SignalIgnoredAtStartStaysIgnored) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGUSR1, &ignore, &before), 0);
    {
        SignalWatch watch;
        raise(SIGUSR1);
        EXPECT_EQ(watch.stop_signal(), 0);
        EXPECT_FALSE(readable(watch.wake_fd()));
        raise(SIGUSR2);
        EXPECT_EQ(watch.stop_signal(), SIGUSR2) << "its neighbour is watched";
    }
    struct sigaction after {};
    sigaction(SIGUSR1, &before, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
}

// Ctrl-Z is noted, not obeyed in the handler: the program stops itself from
// its main loop once the terminal is given back, and the continue that ends
// that stop is not mistaken for the end of a stop from outside. A continue
// after a stop the program did not make is noted.
TEST(SignalWatchTest, StopIsNotedAndTheProgramStopsItselfUntilContinued) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setpgid(0, 0);  // a group whose parent is outside it: the stop is not discarded
        int failures = 0;
        SignalWatch watch;
        raise(SIGTSTP);
        if (!watch.take_suspend()) failures |= 1;
        if (watch.take_suspend()) failures |= 2;
        watch.stop_process();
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

volatile sig_atomic_t test_handler_calls = 0;
void test_handler(int) { test_handler_calls = test_handler_calls + 1; }

TEST(SignalWatchTest, EarlierHandlersComeBack) {
    struct sigaction mine {};
    mine.sa_handler = test_handler;
    sigemptyset(&mine.sa_mask);
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGTERM, &mine, &before), 0);
    {
        SignalWatch watch;
        raise(SIGTERM);
        EXPECT_EQ(test_handler_calls, 0);
    }
    raise(SIGTERM);
    EXPECT_EQ(test_handler_calls, 1);
    sigaction(SIGTERM, &before, nullptr);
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

TEST(SignalWatchDeathTest, CrashHandsBackTheHeldOutputAndStillDies) {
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
TEST(SignalWatchDeathTest, RealFaultCrashesInsteadOfEnding) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SignalWatch watch;
            arm_with_held_message("held message before the fault\n");
            __builtin_trap();
        },
        ::testing::KilledBySignal(SIGILL), "held message before the fault");
}

}  // namespace
