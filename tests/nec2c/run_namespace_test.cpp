// Runs in PID namespaces of their own: a run is its namespace's first
// process, and whatever it started dies with it, even when the program is
// killed outright; where namespaces are refused (forced here) runs still
// work, and what escaped them is swept while the program lives.
#include <gtest/gtest.h>

#include <dirent.h>
#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "nec2c/run_namespace.h"
#include "support/runner_fixture.h"

namespace {

using std::chrono::steady_clock;

// The processes whose environment holds `marker`: zombies and those gone
// have none.
std::vector<pid_t> marked(const std::string& marker) {
    std::vector<pid_t> found;
    DIR* processes = opendir("/proc");
    if (processes == nullptr) return found;
    while (const dirent* entry = readdir(processes)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
        std::ifstream environment(std::string("/proc/") + entry->d_name + "/environ", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(environment)), std::istreambuf_iterator<char>());
        if (text.find(marker) != std::string::npos) found.push_back(static_cast<pid_t>(std::stoi(entry->d_name)));
    }
    closedir(processes);
    return found;
}

// `marked(marker)` once it has `count` processes or fewer (`fewer`) or
// more, or after five seconds.
std::vector<pid_t> marked_when(const std::string& marker, std::size_t count, bool fewer) {
    const auto until = steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        std::vector<pid_t> found = marked(marker);
        if ((fewer ? found.size() <= count : found.size() >= count) || steady_clock::now() > until) return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The parent of process `pid`, 0 when it cannot be read.
pid_t parent_of(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t name_end = text.rfind(')');
    if (name_end == std::string::npos) return 0;
    std::istringstream fields(text.substr(name_end + 1));
    std::string state;
    pid_t parent = 0;
    fields >> state >> parent;
    return parent;
}

class RunNamespaceTest : public RunnerFixture {
protected:
    void TearDown() override {
        allow_run_namespaces(true);
        RunnerFixture::TearDown();
    }

    // Whether this system gives runs namespaces: the first run decides.
    bool namespaces_given() {
        allow_run_namespaces(true);
        const std::vector<Nec2cResult> results =
            run_nec2c({"CM\nEN\n"}, options_for(fake_nec2c("probe", "echo figures > \"$4\"")));
        EXPECT_TRUE(results[0].ok()) << results[0].error;
        return run_namespace_way() != RunNamespaceWay::none;
    }
};

// With namespaces the run is process 1 and sees no parent; without, it is
// started as before; either way the run gives its output.
TEST_F(RunNamespaceTest, ARunIsTheFirstProcessOfItsOwnNamespace) {
    const bool given = namespaces_given();
    const std::string program = fake_nec2c("nec2c", "echo $$ $PPID > \"$4\"");
    for (const bool allowed : {true, false}) {
        allow_run_namespaces(allowed);
        const std::vector<Nec2cResult> results = run_nec2c({"CM\nEN\n", "CM\nEN\n"}, options_for(program));
        for (const Nec2cResult& result : results) {
            ASSERT_TRUE(result.ok()) << result.error;
            if (allowed && given) {
                EXPECT_EQ(result.output, "1 0\n");
            } else {
                EXPECT_NE(result.output, "1 0\n");
                EXPECT_EQ(result.output.text().substr(result.output.text().find(' ') + 1),
                          std::to_string(getpid()) + "\n");
            }
        }
        EXPECT_EQ(run_namespace_way() == RunNamespaceWay::none, !(allowed && given));
    }
}

// As an ordinary user a run has a user namespace of its own too, in which
// its uid and gid are its own: it makes its files as that user. Where its
// maps cannot be written (a program that is not dumpable owns none of its
// /proc files), the runs start without namespaces and work as before.
// Checked where the tests run as root, by a child that becomes nobody.
TEST_F(RunNamespaceTest, AnOrdinaryUsersRunKeepsItsUidAndGid) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to become another user";
    if (!namespaces_given()) GTEST_SKIP() << "this system refuses the namespaces";
    constexpr uid_t kNobody = 65534;
    const std::string root = scratch_ + "/nobody";
    ASSERT_EQ(mkdir(root.c_str(), 0777), 0);
    ASSERT_EQ(chmod(root.c_str(), 0777), 0);
    for (const std::string& directory : {base_, scratch_}) ASSERT_EQ(chmod(directory.c_str(), 0755), 0);
    RunOptions options = options_for(
        fake_nec2c("nec2c", "echo \"$$ $PPID $(id -u) $(id -g)\" > made; cat made > \"$4\""));
    options.temporary_root = root;
    const std::string ids = " " + std::to_string(kNobody) + " " + std::to_string(kNobody) + "\n";
    for (const bool dumpable : {true, false}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            allow_run_namespaces(true);
            if (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                setresuid(kNobody, kNobody, kNobody) != 0 || prctl(PR_SET_DUMPABLE, dumpable ? 1 : 0) != 0) {
                _exit(2);
            }
            const std::vector<Nec2cResult> results = run_nec2c({"CM\nEN\n"}, options);
            if (!results[0].ok()) _exit(3);
            const std::string expected = dumpable ? "1 0" + ids : std::to_string(getpid()) + ids;
            if (!results[0].output.text().ends_with(expected)) {
                std::cerr << "the run gave " << results[0].output.text() << "\n";
                _exit(4);
            }
            const RunNamespaceWay way = run_namespace_way();
            _exit(way == (dumpable ? RunNamespaceWay::user_and_pid : RunNamespaceWay::none) ? 0 : 5);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << (dumpable ? "dumpable" : "not dumpable")
                                          << " (2: cannot become nobody, 3: the run failed, 4: another output, "
                                             "5: another way)";
        EXPECT_EQ(names_in(root), std::vector<std::string>{});
    }
}

// The program, running a run that started a child in its group and one in
// a session of its own, is killed from outside. With namespaces nothing of
// the run is left, whatever the signal; without, SIGTERM still leaves
// nothing (the program's sweep), and SIGKILL, which leaves the program no
// time for one, still takes the run itself.
TEST_F(RunNamespaceTest, AProgramKilledFromOutsideLeavesNothingOfItsRuns) {
    const bool given = namespaces_given();
    struct Case {
        bool namespaces;
        int signal_number;
    };
    for (const Case c : {Case{true, SIGKILL}, Case{true, SIGTERM}, Case{false, SIGKILL}, Case{false, SIGTERM}}) {
        const std::string what = std::string(c.namespaces ? "in namespaces, " : "without, ") + strsignal(c.signal_number);
        if (c.namespaces && !given) {
            std::cout << "This system refuses the namespaces: " << what << " skipped\n";
            continue;
        }
        allow_run_namespaces(c.namespaces);
        const std::string marker = "ANTENNA_CALC_RUN_MARK=" + std::to_string(getpid()) + "-" +
                                   std::to_string(c.namespaces) + "-" + std::to_string(c.signal_number);
        const std::string program = fake_nec2c(
            "nec2c", "export " + marker + "\n" +
                         "setsid sh -c 'exec sleep 1000' </dev/null >/dev/null 2>&1 &\n"
                         "sh -c 'exec sleep 1000' </dev/null >/dev/null 2>&1 &\n"
                         "exec env sleep 1000");
        const RunOptions options = options_for(program);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            run_nec2c({"CM\nEN\n"}, options);
            _exit(0);
        }
        const std::vector<pid_t> before = marked_when(marker, 3, false);
        EXPECT_EQ(before.size(), 3U) << what;
        pid_t run = 0;
        for (const pid_t pid : before) {
            if (parent_of(pid) == child) run = pid;
        }
        EXPECT_NE(run, 0) << what;
        kill(child, c.signal_number);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal_number) << what;
        const bool all_gone = c.namespaces || c.signal_number != SIGKILL;
        const std::vector<pid_t> after = marked_when(marker, all_gone ? 0 : 2, true);
        if (all_gone) {
            EXPECT_EQ(after, std::vector<pid_t>{}) << what;
        } else {
            // The run itself died with the program.
            EXPECT_EQ(std::find(after.begin(), after.end(), run), after.end()) << what;
        }
        for (const pid_t pid : after) kill(pid, SIGKILL);
        // The directory of a program killed outright stays: nothing can
        // remove it then.
        for (const std::string& name : leftovers()) std::filesystem::remove_all(temporary_root_ + "/" + name);
    }
}

}  // namespace
