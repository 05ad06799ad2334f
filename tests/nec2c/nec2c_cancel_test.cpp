// Runs stopped through their cancel descriptor, as the full-screen
// program's model page stops them on Esc: the runs are killed at once, the
// directory is gone, Nec2cCancelled is thrown, and no signal watch of the
// session's own stands in the way of the program's.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "nec2c/nec2c_runner.h"
#include "nec2c/run_ids.h"
#include "support/runner_fixture.h"
#include "system/signal_watch.h"

namespace {

class CancelPipe {
public:
    CancelPipe() { EXPECT_EQ(pipe2(ends_, O_CLOEXEC), 0); }
    ~CancelPipe() {
        close(ends_[0]);
        close(ends_[1]);
    }
    int read_end() const { return ends_[0]; }
    void cancel() const { ASSERT_EQ(write(ends_[1], "x", 1), 1); }

private:
    int ends_[2] = {-1, -1};
};

class Nec2cCancelTest : public RunnerFixture {
protected:
    // A fake that notes its pid and then runs for a long time.
    std::string sleeper() const {
        return fake_nec2c("sleeper", kRunIds + "echo $SELF >> " + scratch_ + "/pids\nexec sleep 30\n");
    }
};

TEST_F(Nec2cCancelTest, CancelDuringTheRunsKillsThemAndRemovesTheDirectory) {
    CancelPipe cancel;
    RunOptions options = options_for(sleeper());
    options.cancel_fd = cancel.read_end();
    options.parallel = 2;
    // The program's own watch is in force, as in the full-screen program:
    // the session must not try to install a second one.
    SignalWatch program_watch(SignalWatch::Watched{.job_control = false, .children_waited_for = true});
    Nec2cSession session(options);
    auto runs = std::async(std::launch::async, [&] { return session.run({"deck one", "deck two"}); });
    // Both runs start (each notes its pid) before the cancel.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (pids_in(scratch_ + "/pids").size() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(pids_in(scratch_ + "/pids").size(), 2U);
    const auto cancelled_at = std::chrono::steady_clock::now();
    cancel.cancel();
    EXPECT_THROW(runs.get(), Nec2cCancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled_at, std::chrono::seconds(5));
    for (const pid_t pid : pids_in(scratch_ + "/pids")) EXPECT_TRUE(process_gone(pid)) << pid;
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(Nec2cCancelTest, ACancelBeforeTheRunsStartsNone) {
    CancelPipe cancel;
    RunOptions options = options_for(sleeper());
    options.cancel_fd = cancel.read_end();
    cancel.cancel();
    Nec2cSession session(options);
    EXPECT_THROW(session.run({"deck"}), Nec2cCancelled);
    EXPECT_TRUE(pids_in(scratch_ + "/pids").empty());
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(Nec2cCancelTest, UncancelledRunsGiveTheirResults) {
    CancelPipe cancel;
    RunOptions options = options_for(fake_nec2c("quick", "cat \"$2\" > \"$4\"\n"));
    options.cancel_fd = cancel.read_end();
    Nec2cSession session(options);
    const std::vector<Nec2cResult> results = session.run({"deck text"});
    ASSERT_EQ(results.size(), 1U);
    EXPECT_TRUE(results[0].ok()) << results[0].error;
}

}  // namespace
