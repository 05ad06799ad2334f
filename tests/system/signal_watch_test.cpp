// The shared signal watch: an ending signal is noted (the first one wins)
// and wakes the wait through the pipe, with or without job control; Ctrl-Z,
// continues and resizes are noted only when job control is watched; a
// signal ignored at start stays ignored; the earlier dispositions come back,
// SIGCHLD's too; one watch at a time; a real fault runs the hook and still
// kills; the program ends by a signal as if it had never caught it.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "system/signal_watch.h"

namespace {

bool readable(int fd) {
    pollfd watched = {fd, POLLIN, 0};
    return poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN);
}

SignalWatch::Watched with_job_control(bool job_control) {
    SignalWatch::Watched watched;
    watched.job_control = job_control;
    return watched;
}

// Every catchable signal whose default action ends a process, the fault
// signals as sent by a process (raise counts as sent).
TEST(SignalWatchTest, EndingSignalsAreNotedAndWakeTheWait) {
    const int ending[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGPIPE, SIGALRM,   SIGUSR1,
                          SIGUSR2, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPOLL,   SIGSTKFLT,
                          SIGPWR,  SIGILL,    SIGTRAP, SIGBUS,  SIGFPE,  SIGSYS,    SIGRTMIN,
                          SIGRTMIN + 1, SIGRTMAX};
    for (const bool job_control : {false, true}) {
        for (int signo : ending) {
            SignalWatch watch(with_job_control(job_control));
            EXPECT_EQ(watch.ending_signal(), 0);
            EXPECT_FALSE(readable(watch.wake_fd()));
            raise(signo);
            EXPECT_EQ(watch.ending_signal(), signo) << strsignal(signo) << ", job control " << job_control;
            EXPECT_TRUE(readable(watch.wake_fd())) << strsignal(signo);
            watch.drain();
            EXPECT_FALSE(readable(watch.wake_fd()));
            EXPECT_EQ(watch.ending_signal(), signo) << "the request to end stays";
        }
    }
}

TEST(SignalWatchTest, FirstEndingSignalWins) {
    SignalWatch watch(with_job_control(false));
    raise(SIGTERM);
    raise(SIGINT);
    EXPECT_EQ(watch.ending_signal(), SIGTERM);
    EXPECT_EQ(watch.restore(), SIGTERM);
    EXPECT_FALSE(readable(watch.wake_fd())) << "restore drains the pipe";
}

// With job control, each of Ctrl-Z, a continue and a resize is noted once,
// wakes the wait and ends nothing.
TEST(SignalWatchTest, JobControlIsNotedOnceAndEndsNothing) {
    struct Case {
        int signo;
        bool (SignalWatch::*take)();
    };
    const Case cases[] = {
        {SIGWINCH, &SignalWatch::take_resize},
        {SIGTSTP, &SignalWatch::take_suspend},
        {SIGCONT, &SignalWatch::take_continue},
    };
    for (const Case& signal_case : cases) {
        SignalWatch watch(with_job_control(true));
        EXPECT_FALSE((watch.*signal_case.take)());
        raise(signal_case.signo);
        EXPECT_TRUE(readable(watch.wake_fd())) << strsignal(signal_case.signo);
        EXPECT_EQ(watch.ending_signal(), 0) << strsignal(signal_case.signo);
        EXPECT_TRUE((watch.*signal_case.take)()) << strsignal(signal_case.signo);
        EXPECT_FALSE((watch.*signal_case.take)()) << strsignal(signal_case.signo);
    }
}

// Without job control, the watch leaves Ctrl-Z, continues and resizes as
// they were (here: a handler of the test's own, which stays in place).
volatile sig_atomic_t own_handler_calls = 0;
void own_handler(int) { own_handler_calls = own_handler_calls + 1; }

TEST(SignalWatchTest, WithoutJobControlStopsAndResizesAreLeftAlone) {
    for (const int signo : {SIGTSTP, SIGCONT, SIGWINCH}) {
        struct sigaction mine {};
        mine.sa_handler = own_handler;
        sigemptyset(&mine.sa_mask);
        struct sigaction before {};
        ASSERT_EQ(sigaction(signo, &mine, &before), 0);
        own_handler_calls = 0;
        {
            SignalWatch watch(with_job_control(false));
            raise(signo);
            EXPECT_EQ(own_handler_calls, 1) << strsignal(signo);
            EXPECT_FALSE(readable(watch.wake_fd())) << strsignal(signo);
            EXPECT_FALSE(watch.take_suspend() || watch.take_continue() || watch.take_resize());
        }
        sigaction(signo, &before, nullptr);
    }
}

// A signal ignored when the watch starts (as under nohup) stays ignored:
// it neither ends the program nor wakes the wait. Ctrl-Z too; a resize is
// followed whatever it was.
TEST(SignalWatchTest, SignalIgnoredAtStartStaysIgnored) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction before_user {};
    struct sigaction before_stop {};
    struct sigaction before_resize {};
    ASSERT_EQ(sigaction(SIGUSR1, &ignore, &before_user), 0);
    ASSERT_EQ(sigaction(SIGTSTP, &ignore, &before_stop), 0);
    ASSERT_EQ(sigaction(SIGWINCH, &ignore, &before_resize), 0);
    {
        SignalWatch watch(with_job_control(true));
        raise(SIGUSR1);
        raise(SIGTSTP);
        EXPECT_EQ(watch.ending_signal(), 0);
        EXPECT_FALSE(watch.take_suspend());
        EXPECT_FALSE(readable(watch.wake_fd()));
        raise(SIGWINCH);
        EXPECT_TRUE(watch.take_resize()) << "resizes are always followed";
        raise(SIGUSR2);
        EXPECT_EQ(watch.ending_signal(), SIGUSR2) << "its neighbour is watched";
    }
    struct sigaction after {};
    sigaction(SIGUSR1, &before_user, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
    sigaction(SIGTSTP, &before_stop, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
    sigaction(SIGWINCH, &before_resize, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
}

// The handler from before is back after the watch, and again after a
// second watch: the dispositions are saved afresh by each.
TEST(SignalWatchTest, EarlierHandlersComeBack) {
    struct sigaction mine {};
    mine.sa_handler = own_handler;
    sigemptyset(&mine.sa_mask);
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGTERM, &mine, &before), 0);
    own_handler_calls = 0;
    for (const bool job_control : {true, false}) {
        {
            SignalWatch watch(with_job_control(job_control));
            raise(SIGTERM);
            EXPECT_EQ(own_handler_calls, 0);
        }
        raise(SIGTERM);
        EXPECT_EQ(own_handler_calls, 1);
        own_handler_calls = 0;
    }
    sigaction(SIGTERM, &before, nullptr);
}

// SIGCHLD ignored (children reaped by the system, none to wait for) is at
// its default while a watch that waits for children lives, and ignored
// again afterwards; a watch that does not leaves it alone.
TEST(SignalWatchTest, ChildrenCanBeWaitedForWhileTheWatchLives) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGCHLD, &ignore, &before), 0);
    for (const bool waited_for : {true, false}) {
        SignalWatch::Watched watched;
        watched.children_waited_for = waited_for;
        {
            SignalWatch watch(watched);
            struct sigaction during {};
            sigaction(SIGCHLD, nullptr, &during);
            EXPECT_EQ(during.sa_handler, waited_for ? SIG_DFL : SIG_IGN) << waited_for;
        }
        struct sigaction after {};
        sigaction(SIGCHLD, nullptr, &after);
        EXPECT_EQ(after.sa_handler, SIG_IGN) << waited_for;
    }
    sigaction(SIGCHLD, &before, nullptr);
}

TEST(SignalWatchTest, OneWatchAtATime) {
    SignalWatch watch(with_job_control(false));
    EXPECT_THROW(SignalWatch(with_job_control(true)), std::logic_error);
    raise(SIGINT);
    EXPECT_EQ(watch.ending_signal(), SIGINT) << "the first watch still holds";
}

void say_fault(int signo) {
    const char text[] = "fault hook ran\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text, sizeof text - 1);
    if (signo != SIGILL) _exit(3);
}

// A real fault (an illegal instruction, raised by the processor) cannot be
// returned from: the hook runs and the program dies of the signal instead
// of being asked to end.
TEST(SignalWatchDeathTest, RealFaultRunsTheHookAndStillKills) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SignalWatch::Watched watched;
            watched.fault_hook = say_fault;
            SignalWatch watch(watched);
            __builtin_trap();
        },
        ::testing::KilledBySignal(SIGILL), "fault hook ran");
}

// Ending by a signal is dying of it, even with the signal blocked and a
// handler of the program's own in place before.
TEST(SignalWatchDeathTest, EndByDiesOfTheSignal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int signo : {SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGRTMIN + 3}) {
        EXPECT_EXIT(
            {
                signal(signo, own_handler);
                sigset_t blocked;
                sigemptyset(&blocked);
                sigaddset(&blocked, signo);
                pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
                SignalWatch::end_by(signo);
            },
            ::testing::KilledBySignal(signo), "")
            << strsignal(signo);
    }
}

}  // namespace
