// The one-line errors of failed nec2c runs: the reason taken from what
// nec2c printed, and the texts of a time limit and a signal.
#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <string>

#include "nec2c/nec2c_failure.h"

namespace {

TEST(Nec2cReasonTest, TheLastThingNec2cSaid) {
    struct Case {
        const char* what;
        std::string console;
        std::string output_file;
        std::string reason;
    };
    const Case cases[] = {
        {"the output file's last line, with no newline after it (as nec2c leaves it)", "",
         "  DATA CARD No:   1 EX   0     1    99\n\n  NO SEGMENT HAS AN ITAG OF 1", "NO SEGMENT HAS AN ITAG OF 1"},
        {"blank lines after it", "", "COMMENTS\n\n  FAULTY DATA CARD LABEL AFTER GEOMETRY SECTION\n\n  \n",
         "FAULTY DATA CARD LABEL AFTER GEOMETRY SECTION"},
        {"a card error heading the faulty card it shows",
         "", "  WIRE\n  GEOMETRY DATA CARD ERROR\n XX   1     0    0.00000    0.00000\n",
         "GEOMETRY DATA CARD ERROR: XX 1 0 0.00000 0.00000"},
        {"an ERROR line parted from the last one by a blank line is not joined", "",
         "  GEOMETRY DATA CARD ERROR\n\n  something else", "something else"},
        {"what it printed wins over the output file, without its own name",
         "nec2c: Error reading input file - aborting\n", "  banner\n  |__________|\n",
         "Error reading input file - aborting"},
        {"standard error's last line", "a warning\nnec2c: Input file name too long - aborting\n", "",
         "Input file name too long - aborting"},
        {"control characters and runs of blanks become one space", "", "bad\t\tthing\033[31m here\r\n",
         "bad thing [31m here"},
        {"carriage-return line ends", "", "first\r\nSEGMENT DATA ERROR\r\n\r\n", "SEGMENT DATA ERROR"},
        {"nothing said", "", "\n \n", ""},
        {"nothing at all", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nec2c_reason(c.console, c.output_file), c.reason) << c.what;
    }
}

TEST(Nec2cErrorTextTest, OneLineEach) {
    EXPECT_EQ(nec2c_status_error(255, "NO SEGMENT HAS AN ITAG OF 1"),
              "nec2c stopped with status 255: \"NO SEGMENT HAS AN ITAG OF 1\"");
    EXPECT_EQ(nec2c_status_error(3, ""), "nec2c stopped with status 3");
    EXPECT_EQ(nec2c_signal_error(SIGSEGV), "nec2c was ended by signal 11 (SIGSEGV)");
    EXPECT_EQ(nec2c_system_error("run /opt/nec2c", ENOENT), "cannot run /opt/nec2c: No such file or directory");
    EXPECT_EQ(nec2c_output_limit_error(std::size_t{8} << 20), "nec2c wrote more than 8 MiB into its output file");
}

// What nec2c said reaches the terminal only quoted and escaped, and no
// longer than a line: a byte that could start a terminal sequence (the
// 8-bit CSI, 0x9b) is escaped, and a flood in one line is cut with a mark
// where no UTF-8 sequence is split.
TEST(Nec2cErrorTextTest, TheReasonIsQuotedEscapedAndCut) {
    const std::string csi_reason = nec2c_reason("bad \x9b" "31m card\n", "");
    EXPECT_EQ(nec2c_status_error(1, csi_reason).find('\x9b'), std::string::npos);
    EXPECT_TRUE(nec2c_status_error(1, csi_reason).starts_with("nec2c stopped with status 1: \"bad "));

    const std::string long_line = std::string(kReasonLength - 1, 'x') + "\xc3\xa9" + std::string(5'000'000, 'y');
    const std::string cut = nec2c_reason(long_line + "\n", "");
    EXPECT_EQ(cut, std::string(kReasonLength - 1, 'x') + "...");
    EXPECT_LT(nec2c_status_error(255, cut).size(), kReasonLength + 50);
}

TEST(Nec2cErrorTextTest, TheTimeLimitInSeconds) {
    struct Case {
        long long milliseconds;
        std::string error;
    };
    const Case cases[] = {
        {30'000, "nec2c took longer than 30 s"}, {1'000, "nec2c took longer than 1 s"},
        {1'500, "nec2c took longer than 1.5 s"}, {250, "nec2c took longer than 0.25 s"},
        {2'005, "nec2c took longer than 2.005 s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nec2c_timeout_error(std::chrono::milliseconds(c.milliseconds)), c.error) << c.milliseconds;
    }
}

}  // namespace
