// Holding standard error while curses runs: what is written meanwhile is
// kept back and handed over afterwards, and output after the release goes
// straight through again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "console/terminal/held_output.h"

namespace {

class HeldOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(pipe2(fds, O_NONBLOCK), 0);
        target = fds[1];
    }
    void TearDown() override {
        close(fds[0]);
        close(fds[1]);
    }
    // What reached the real target.
    std::string arrived() {
        std::string text;
        char buffer[256];
        ssize_t got;
        while ((got = read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
        return text;
    }
    void say(const char* text) { ASSERT_EQ(write(target, text, std::string(text).size()), static_cast<ssize_t>(std::string(text).size())); }

    int fds[2] = {-1, -1};
    int target = -1;
};

TEST_F(HeldOutputTest, KeepsOutputBackUntilReleased) {
    HeldOutput held(target);
    ASSERT_TRUE(held.holding());
    say("library warning\n");
    EXPECT_EQ(arrived(), "");
    EXPECT_EQ(held.release(), "library warning\n");
    say("after\n");
    EXPECT_EQ(arrived(), "after\n");
    EXPECT_EQ(held.release(), "");
}

TEST_F(HeldOutputTest, DestructorHandsOverWhatWasNotReleased) {
    {
        HeldOutput held(target);
        say("held");
    }
    EXPECT_EQ(arrived(), "held");
}

TEST(HeldStandardError, CatchesStdioWritesToo) {
    HeldOutput held(STDERR_FILENO);
    ASSERT_TRUE(held.holding());
    std::fprintf(stderr, "from stdio %d\n", 42);
    EXPECT_EQ(held.release(), "from stdio 42\n");
}

}  // namespace
