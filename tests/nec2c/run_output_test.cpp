// A run's output taken from the open file nec2c wrote: sealed and copied
// out, whole up to a limit, still there once the descriptor is closed or
// the output is moved, and never a way for a later change of the file to
// reach this program (a shrunk mapping would kill it with SIGBUS).
#include "nec2c/run_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kNoLimit = std::size_t{1} << 30;

// An in-memory file holding `text`, its offset left at the end.
int memory_file_with(const std::string& text, unsigned flags = MFD_CLOEXEC | MFD_ALLOW_SEALING) {
    const int fd = memfd_create("run-output-test", flags);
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
        const RunOutput output = RunOutput::of_open_file(fd, kNoLimit);
        close(fd);  // the output keeps the file
        EXPECT_EQ(output.text(), c.text) << c.what;
        EXPECT_EQ(output.empty(), c.text.empty()) << c.what;
    }
}

// Whatever is done to the file afterwards (the run's children may still
// hold it open, even mapped for writing), the output stays as it was taken:
// the program holds a copy, whether the file could be sealed or not (made
// without sealing allowed).
TEST(RunOutputTest, ALaterChangeOfTheFileCannotReachTheOutput) {
    const std::string text = pages_of_output();
    struct Case {
        const char* what;
        unsigned flags;
        bool mapped_for_writing;
    };
    for (const Case& c : {Case{"sealable", MFD_CLOEXEC | MFD_ALLOW_SEALING, false},
                          Case{"not sealable", MFD_CLOEXEC, false},
                          Case{"mapped for writing", MFD_CLOEXEC | MFD_ALLOW_SEALING, true}}) {
        const int fd = memory_file_with(text, c.flags);
        void* writable = c.mapped_for_writing ? mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : nullptr;
        ASSERT_NE(writable, MAP_FAILED) << c.what;
        const RunOutput output = RunOutput::of_open_file(fd, kNoLimit);
        [[maybe_unused]] const int truncated = ftruncate(fd, 0);
        [[maybe_unused]] const ssize_t written = pwrite(fd, "changed", 7, 0);
        if (writable != nullptr) {
            std::memcpy(writable, "changed", 7);  // a mapping the seals cannot stop
            munmap(writable, 4096);
        }
        close(fd);
        // A SIGBUS would end the test here.
        EXPECT_EQ(output.text().size(), text.size()) << c.what;
        EXPECT_TRUE(output == text) << c.what;
    }
}

// Once taken, a sealable file refuses to grow, shrink or be written: a
// leftover process of the run holding it can no longer fill memory with it.
TEST(RunOutputTest, TheFileIsSealedOnceTaken) {
    const int fd = memory_file_with(pages_of_output());
    const RunOutput output = RunOutput::of_open_file(fd, kNoLimit);
    const int seals = fcntl(fd, F_GET_SEALS);
    EXPECT_EQ(seals & (F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL), F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL);
    EXPECT_EQ(pwrite(fd, "x", 1, static_cast<off_t>(output.text().size())), -1);  // growing
    EXPECT_EQ(ftruncate(fd, 0), -1);
#ifdef F_SEAL_FUTURE_WRITE
    EXPECT_EQ(pwrite(fd, "changed", 7, 0), -1);
#endif
    close(fd);
}

TEST(RunOutputTest, TakesNoMoreThanTheLimit) {
    const std::string text = pages_of_output();
    for (const unsigned flags : {MFD_CLOEXEC | MFD_ALLOW_SEALING, MFD_CLOEXEC}) {
        const int fd = memory_file_with(text, flags);
        const RunOutput output = RunOutput::of_open_file(fd, 100);
        close(fd);
        EXPECT_EQ(output.text(), text.substr(0, 100)) << flags;
    }
}

TEST(RunOutputTest, AMovedOutputKeepsItsTextAndLeavesNothingBehind) {
    const std::string text = pages_of_output();
    const int fd = memory_file_with(text);
    RunOutput first = RunOutput::of_open_file(fd, kNoLimit);
    close(fd);
    RunOutput second = std::move(first);
    EXPECT_EQ(second.text(), text);
    EXPECT_TRUE(first.empty());  // moved from on purpose

    // Assigned over: what it held goes, what it is given stays readable.
    const int other_fd = memory_file_with("figures\n");
    second = RunOutput::of_open_file(other_fd, kNoLimit);
    close(other_fd);
    EXPECT_EQ(second.text(), "figures\n");

    std::vector<RunOutput> kept;
    kept.emplace_back(std::string("read from a file\n"));
    kept.push_back(std::move(second));
    EXPECT_EQ(kept[0].text(), "read from a file\n");
    EXPECT_EQ(kept[1].text(), "figures\n");
}

}  // namespace
