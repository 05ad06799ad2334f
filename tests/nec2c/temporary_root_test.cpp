// Where the runs' directories go: the user's TMPDIR first, else in memory.
#include <gtest/gtest.h>

#include "nec2c/temporary_directory.h"

namespace {

TEST(TemporaryRoot, TmpdirFirstThenMemoryThenTmp) {
    const struct {
        const char* tmpdir;
        const char* runtime_dir;
        bool shm_writable;
        const char* root;
    } cases[] = {
        {"/home/ham/tmp", "/tmp", true, "/home/ham/tmp"},
        {"", "/tmp", true, "/tmp"},  // an empty TMPDIR is none; /tmp stands in for a runtime directory here
        {nullptr, nullptr, true, "/dev/shm"},
        {nullptr, "", true, "/dev/shm"},
        {nullptr, "/nonexistent/run/user/1000", true, "/dev/shm"},
        {nullptr, nullptr, false, "/tmp"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(choose_temporary_root(c.tmpdir, c.runtime_dir, c.shm_writable), c.root)
            << (c.tmpdir ? c.tmpdir : "(unset)") << " " << (c.runtime_dir ? c.runtime_dir : "(unset)");
    }
}

}  // namespace
