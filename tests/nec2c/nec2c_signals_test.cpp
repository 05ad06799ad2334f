// The ending signals while nec2c runs: the program stops the runs (and
// whatever they started, in their group or not), removes their directories
// and ends by the signal; killed outright, its runs die with it; a signal
// it was started with ignored stays ignored; and the dispositions are put
// back after the runs.
// The endings are watched in a forked child (a death test), with fake
// nec2c programs that send the signal to the program running them.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "nec2c/run_namespace.h"
#include "support/runner_fixture.h"

namespace {

// The fakes signal the program through $PPID, which a run in a PID
// namespace of its own cannot name: these runs start without namespaces,
// as where the system refuses them, which makes them the test of the
// program's own sweep of what escaped a run's group.
class Nec2cSignalsDeathTest : public RunnerFixture {
protected:
    void SetUp() override {
        // The child forked at the statement shares the fixture's directories.
        GTEST_FLAG_SET(death_test_style, "fast");
        RunnerFixture::SetUp();
        allow_run_namespaces(false);
    }
    void TearDown() override {
        allow_run_namespaces(true);
        RunnerFixture::TearDown();
    }
};

// Three runs under way, each with a child that left their process group;
// the last one sends the signal to the program, and all of them would
// sleep for a minute. Every signal that would end the program ends it so.
TEST_F(Nec2cSignalsDeathTest, AnEndingSignalStopsTheRunsAndRemovesTheirDirectories) {
    const std::string started = scratch_ + "/started";
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU,
                                    SIGRTMIN + 2, SIGBUS, SIGFPE}) {
        std::filesystem::remove(started);
        const std::string program = fake_nec2c(
            "nec2c", "echo $$ >> " + started + "\n" +
                         "setsid sh -c 'echo $$ >> " + started + "; exec sleep 30' </dev/null >/dev/null 2>&1 &\n" +
                         "if [ \"$(cat \"$2\")\" = last ]; then sleep 0.3; kill -" +
                         std::to_string(signal_number) + " $PPID; fi\n"
                         "exec sleep 30");
        RunOptions options = options_for(program);
        options.parallel = 3;
        EXPECT_EXIT(
            {
                // No core file from SIGQUIT and the faults.
                const rlimit no_core{};
                setrlimit(RLIMIT_CORE, &no_core);
                run_nec2c({"first", "second", "last"}, options);
            },
            testing::KilledBySignal(signal_number), "")
            << strsignal(signal_number);
        EXPECT_EQ(leftovers(), std::vector<std::string>{}) << strsignal(signal_number);
        const std::vector<pid_t> pids = pids_in(started);
        EXPECT_EQ(pids.size(), 6U) << strsignal(signal_number);
        for (const pid_t pid : pids) EXPECT_TRUE(process_gone(pid)) << strsignal(signal_number);
    }
}

// Killed outright (SIGKILL, which nothing can catch), the program takes its
// runs with it.
TEST_F(Nec2cSignalsDeathTest, ARunDiesWithTheProgram) {
    const std::string started = scratch_ + "/started";
    const std::string program = fake_nec2c(
        "nec2c", "echo $$ >> " + started + "\nif [ \"$(cat \"$2\")\" = last ]; then kill -KILL $PPID; fi\n"
                 "exec sleep 30");
    RunOptions options = options_for(program);
    options.parallel = 2;
    EXPECT_EXIT(run_nec2c({"first", "last"}, options), testing::KilledBySignal(SIGKILL), "");
    const std::vector<pid_t> pids = pids_in(started);
    EXPECT_EQ(pids.size(), 2U);
    for (const pid_t pid : pids) EXPECT_TRUE(process_gone(pid));
    // The directory of a program killed outright stays: nothing can remove
    // it then.
    for (const std::string& name : leftovers()) std::filesystem::remove_all(temporary_root_ + "/" + name);
}

// A signal that comes between the runs of a session (while the program
// works on what a run gave) ends the program at the next run, or when the
// session ends, with the session's directory removed.
TEST_F(Nec2cSignalsDeathTest, ASignalBetweenRunsEndsTheProgramWithNothingLeft) {
    const std::string program = fake_nec2c("nec2c", "echo figures > \"$4\"");
    const std::string ran_again = scratch_ + "/ran-again";
    for (const bool another_run : {true, false}) {
        std::filesystem::remove(ran_again);
        const RunOptions options = options_for(program);
        EXPECT_EXIT(
            {
                {
                    Nec2cSession session(options);
                    if (session.run({"CM\nEN\n"})[0].output != "figures\n") _exit(3);
                    raise(SIGTERM);
                    if (another_run) {
                        session.run({"CM\nEN\n"});
                        std::ofstream(ran_again) << "the run after the signal ended\n";
                    }
                }
                _exit(4);
            },
            testing::KilledBySignal(SIGTERM), "")
            << (another_run ? "at the next run" : "at the end of the session");
        EXPECT_EQ(leftovers(), std::vector<std::string>{});
        EXPECT_FALSE(std::filesystem::exists(ran_again));
    }
}

TEST_F(Nec2cSignalsDeathTest, ASignalIgnoredBeforeStaysIgnored) {
    const std::string program = fake_nec2c("nec2c", "kill -INT $PPID; sleep 0.2; echo figures > \"$4\"");
    const RunOptions options = options_for(program);
    EXPECT_EXIT(
        {
            signal(SIGINT, SIG_IGN);
            const std::vector<Nec2cResult> results = run_nec2c({"CM\nEN\n"}, options);
            struct sigaction after {};
            sigaction(SIGINT, nullptr, &after);
            _exit(results[0].output == "figures\n" && after.sa_handler == SIG_IGN ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

using Nec2cSignalsTest = RunnerFixture;

void handler_before(int) {}

// The handlers the program had are the ones it has after the runs, and
// SIGCHLD ignored does not keep the runs from being reaped.
TEST_F(Nec2cSignalsTest, TheDispositionsBeforeAreTheOnesAfter) {
    const std::vector<int> signals = {SIGHUP, SIGINT, SIGTERM};
    std::vector<struct sigaction> saved(signals.size());
    struct sigaction mine {};
    mine.sa_handler = handler_before;
    sigemptyset(&mine.sa_mask);
    for (std::size_t i = 0; i < signals.size(); ++i) sigaction(signals[i], &mine, &saved[i]);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction saved_child {};
    sigaction(SIGCHLD, &ignore, &saved_child);

    const std::vector<Nec2cResult> results =
        run_nec2c({"CM\nEN\n"}, options_for(fake_nec2c("nec2c", "echo 'the reason' > \"$4\"; exit 255")));
    EXPECT_EQ(results[0].error, "nec2c stopped with status 255: \"the reason\"");

    for (std::size_t i = 0; i < signals.size(); ++i) {
        struct sigaction now {};
        sigaction(signals[i], &saved[i], &now);
        EXPECT_EQ(now.sa_handler, handler_before) << strsignal(signals[i]);
    }
    struct sigaction child_now {};
    sigaction(SIGCHLD, &saved_child, &child_now);
    EXPECT_EQ(child_now.sa_handler, SIG_IGN);
}

}  // namespace
