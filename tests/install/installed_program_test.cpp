// The staged installation: every file where it belongs, and the installed
// program starts in a terminal, shows the main menu and ends on "7".
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "e2e/pty_session.h"

namespace {

const std::string kStage = INSTALL_STAGE;

bool is_file(const std::string& path, bool executable = false) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return !executable || (info.st_mode & S_IXUSR) != 0;
}

TEST(InstalledFiles, AreWhereTheyBelong) {
    EXPECT_TRUE(is_file(kStage + "/usr/local/bin/antenna-calc", true));
    EXPECT_TRUE(is_file(kStage + "/usr/local/share/man/man1/antenna-calc.1.gz") ||
                is_file(kStage + "/usr/local/share/man/man1/antenna-calc.1"));
    EXPECT_TRUE(is_file(kStage + "/usr/local/share/doc/antenna-calc/README.md"));
    EXPECT_TRUE(is_file(kStage + "/usr/local/share/doc/antenna-calc/LICENSE"));
}

TEST(InstalledProgram, StartsAtTheMainMenuAndEndsOnSeven) {
    PtySession program;
    ASSERT_TRUE(program.wait_for_text(5, 34, "- MAIN MENU - "));
    EXPECT_EQ(program.text(3, 10, 43), "BY: ZORVEN - QQ0QQ -  7/27/92  VERSION 2.15");
    program.type("7");
    const auto ending = program.wait_for_end();
    ASSERT_TRUE(ending.has_value());
    EXPECT_TRUE(ending->exited);
    EXPECT_EQ(ending->status, 0);
    EXPECT_EQ(program.text(11, 39, 2), "73");
}

}  // namespace
