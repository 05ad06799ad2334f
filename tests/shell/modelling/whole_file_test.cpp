// Writing the deck's file whole: what each kind of target gets, that a
// failure leaves the old file as it was and no temporary file behind, and
// that a FIFO is refused at once instead of waiting for a reader.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/modelling/whole_file.h"

namespace {

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "whole_file_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        chmod(folder_.c_str(), 0700);
        for (const std::string& name : names()) unlink((folder_ + "/" + name).c_str());
        rmdir(folder_.c_str());
    }

    std::string path(const std::string& name) const { return folder_ + "/" + name; }

    // The folder's entries, sorted.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        if (DIR* folder = opendir(folder_.c_str())) {
            while (const dirent* entry = readdir(folder)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..") found.push_back(name);
            }
            closedir(folder);
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void put(const std::string& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

    std::string folder_;
};

TEST_F(WholeFileTest, EachKindOfTarget) {
    put(path("old.nec"), "old deck\n");
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    ASSERT_EQ(mkdir(path("folder").c_str(), 0700), 0);
    ASSERT_EQ(symlink("old.nec", path("link").c_str()), 0);
    struct Case {
        std::string target;
        std::string reason;  // "" when written
        std::string file;    // where the deck is then found
    };
    const Case cases[] = {
        {path("new.nec"), "", path("new.nec")},
        {path("old.nec"), "", path("old.nec")},
        // Through the link, which stays a link.
        {path("link"), "", path("old.nec")},
        {path("fifo"), "not a regular file", ""},
        {"/dev/full", "not a regular file", ""},
        {"/dev/null", "not a regular file", ""},
        {path("folder"), "Is a directory", ""},
        {path("none/deck.nec"), "No such file or directory", ""},
        {path("old.nec/deck.nec"), "Not a directory", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(write_whole_file(c.target, "CM deck\nEN\n"), c.reason);
        if (!c.file.empty()) {
            EXPECT_EQ(contents(c.file), "CM deck\nEN\n");
        }
    }
    struct stat link {};
    ASSERT_EQ(lstat(path("link").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_EQ(names(), (std::vector<std::string>{"fifo", "folder", "link", "new.nec", "old.nec"}))
        << "no temporary file left";
}

// A new file gets the mode any new file gets (0666 less the umask), an
// old one's place is taken by the new file with that mode too.
TEST_F(WholeFileTest, TheModeOfANewFile) {
    const mode_t mask = umask(022);
    put(path("old.nec"), "old\n");
    chmod(path("old.nec").c_str(), 0600);
    ASSERT_EQ(write_whole_file(path("new.nec"), "deck\n"), "");
    ASSERT_EQ(write_whole_file(path("old.nec"), "deck\n"), "");
    umask(mask);
    for (const char* name : {"new.nec", "old.nec"}) {
        struct stat written {};
        ASSERT_EQ(stat(path(name).c_str(), &written), 0);
        EXPECT_EQ(written.st_mode & 0777, 0644U) << name;
    }
}

// A folder where no file can be made: the old file stays, the reason is
// given. (Root may write anywhere, so there the case proves nothing.)
TEST_F(WholeFileTest, AFolderThatCannotBeWritten) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes in a read-only folder";
    put(path("old.nec"), "old deck\n");
    ASSERT_EQ(chmod(folder_.c_str(), 0500), 0);
    EXPECT_EQ(write_whole_file(path("old.nec"), "new deck\n"), "Permission denied");
    chmod(folder_.c_str(), 0700);
    EXPECT_EQ(contents(path("old.nec")), "old deck\n");
    EXPECT_EQ(names(), std::vector<std::string>{"old.nec"});
}

// A write that fails part-way (here a file-size limit, as a full disk
// would): the old file keeps its deck, no empty or half file is left.
TEST_F(WholeFileTest, AWriteThatFailsPartWayLeavesTheOldFile) {
    put(path("old.nec"), "old deck\n");
    const std::string deck(64 * 1024, 'x');
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(write_whole_file(path("old.nec"), deck) == "File too large" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reason is the write's";
    EXPECT_EQ(contents(path("old.nec")), "old deck\n");
    EXPECT_EQ(names(), std::vector<std::string>{"old.nec"});
}

}  // namespace
