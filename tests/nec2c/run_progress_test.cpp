// The progress line of the nec2c runs: when it shows, what it says, and
// that it leaves nothing behind on the terminal.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "support/runner_fixture.h"
#include "nec2c/run_progress.h"

namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

TEST(ProgressLineDueTest, OnATerminalAfterHalfASecond) {
    struct Case {
        bool on_terminal;
        milliseconds elapsed;
        bool due;
    };
    // The limit is strict: 500 ms is not yet due and 501 ms is. Without a terminal even 20 seconds
    // do not make the line due.
    const Case cases[] = {
        {true, milliseconds(0), false},   {true, milliseconds(500), false}, {true, milliseconds(501), true},
        {true, milliseconds(20'000), true}, {false, milliseconds(501), false}, {false, milliseconds(20'000), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(progress_line_due(c.on_terminal, c.elapsed), c.due)
            << "terminal " << c.on_terminal << ", " << c.elapsed.count() << " ms";
    }
}

TEST(ProgressTextTest, RunsDoneOfAll) {
    EXPECT_EQ(progress_text(3, 21), "modelling with nec2c: 3 of 21 runs");
    // The noun follows the total, not the runs done: 0 of 1 still says "run".
    EXPECT_EQ(progress_text(0, 1), "modelling with nec2c: 0 of 1 run");
}

// A pseudo-terminal to write the line on.
class TerminalFixture : public ::testing::Test {
protected:
    PseudoTerminal terminal_;
    // Members are initialised in declaration order, so terminal_ must stay above slave_.
    int slave_ = terminal_.slave();
    std::string received() { return terminal_.received(); }
};

TEST_F(TerminalFixture, ShownWhenDueRewrittenInPlaceAndErasedCompletely) {
    // Times are handed in, so the test steps through 800 ms without sleeping.
    const Clock::time_point start{};
    ProgressLine line(slave_, 12, start);
    EXPECT_EQ(line.first_due(), start + milliseconds(501));

    line.update(0, start + milliseconds(400));
    EXPECT_EQ(received(), "");

    // Each received() is expected to hold only what was written since the previous call, so the
    // texts are joined in screen to replay the whole row later.
    line.update(1, start + milliseconds(600));
    std::string screen = received();
    EXPECT_EQ(screen, "\rmodelling with nec2c: 1 of 12 runs");
    EXPECT_EQ(line.first_due(), std::nullopt);

    // A repeated count must write nothing, or the next received() would hold two lines instead of
    // one.
    line.update(1, start + milliseconds(700));  // nothing new
    line.update(10, start + milliseconds(800));
    const std::string rewritten = received();
    EXPECT_EQ(rewritten, "\rmodelling with nec2c: 10 of 12 runs");
    screen += rewritten;

    line.erase();
    const std::string erasing = received();
    EXPECT_EQ(erasing.find('\n'), std::string::npos);
    const ScreenRow row = row_after(screen + erasing);
    EXPECT_EQ(row.cells.find_first_not_of(' '), std::string::npos) << "left on the screen: " << row.cells;
    EXPECT_EQ(row.column, 0U);

    line.erase();  // once only
    EXPECT_EQ(received(), "");
}

TEST_F(TerminalFixture, NothingWhenTheRunsEndInTime) {
    const Clock::time_point start{};
    {
        ProgressLine line(slave_, 3, start);
        // 900 ms is past the limit, so it is the full count, 3 of 3, that keeps the line away. The
        // scope ends before the check so that the destructor's output would be seen too.
        line.update(3, start + milliseconds(900));  // all done before it was shown
    }
    EXPECT_EQ(received(), "");
}

TEST(ProgressLineTest, NothingWhenNotATerminal) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const Clock::time_point start{};
    {
        ProgressLine line(fds[1], 5, start);
        EXPECT_EQ(line.first_due(), std::nullopt);
        line.update(2, start + milliseconds(5'000));
    }
    // With the write end closed, read() returns 0 on an empty pipe instead of blocking; a stray
    // byte would make it return 1.
    close(fds[1]);
    char byte = 0;
    EXPECT_EQ(read(fds[0], &byte, 1), 0);
    close(fds[0]);
}

}  // namespace
