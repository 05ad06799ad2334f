// A run's output taken from the open file nec2c wrote: mapped where it
// lies, whole, and still there once the descriptor is closed or the output
// is moved.
#include "nec2c/run_output.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// An in-memory file holding `text`, its offset left at the end.
int memory_file_with(const std::string& text) {
    const int fd = memfd_create("run-output-test", MFD_CLOEXEC);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    return fd;
}

std::string pages_of_output() {
    std::string text;
    for (int line = 0; text.size() < 3 * 4096 + 100; ++line) {
        text += "  " + std::to_string(line) + "  1.4200E+01  6.9012E+01 -3.0345E+01\n";
    }
    return text;
}

TEST(RunOutputTest, TakesTheWholeFileFromItsStartWhateverItsOffset) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"several pages", pages_of_output()},
        {"one line", "ANTENNA INPUT PARAMETERS\n"},
        {"nothing", ""},
    };
    for (const auto& c : cases) {
        const int fd = memory_file_with(c.text);
        const RunOutput output = RunOutput::of_open_file(fd);
        close(fd);  // the output keeps the file
        EXPECT_EQ(output.text(), c.text) << c.what;
        EXPECT_EQ(output.empty(), c.text.empty()) << c.what;
    }
}

TEST(RunOutputTest, AMovedOutputKeepsItsTextAndLeavesNothingBehind) {
    const std::string text = pages_of_output();
    const int fd = memory_file_with(text);
    RunOutput first = RunOutput::of_open_file(fd);
    close(fd);
    RunOutput second = std::move(first);
    EXPECT_EQ(second.text(), text);
    EXPECT_TRUE(first.empty());  // moved from on purpose

    // Assigned over: what it held goes, what it is given stays readable.
    const int other_fd = memory_file_with("figures\n");
    second = RunOutput::of_open_file(other_fd);
    close(other_fd);
    EXPECT_EQ(second.text(), "figures\n");

    std::vector<RunOutput> kept;
    kept.emplace_back(std::string("read from a file\n"));
    kept.push_back(std::move(second));
    EXPECT_EQ(kept[0].text(), "read from a file\n");
    EXPECT_EQ(kept[1].text(), "figures\n");
}

}  // namespace
