// Finding the program's children in /proc and ending those that are not
// its runs.
#include "nec2c/run_orphans.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <string>

namespace {

// Adds the process ids a children file lists (numbers, each followed by a
// space) to `found`. Read with plain calls: a file stream's first use would
// set up the C++ locales, which cost more than the whole sweep.
void add_listed(const std::string& path, std::vector<pid_t>& found) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    while (at < end) {
        while (at < end && (*at < '0' || *at > '9')) ++at;
        long pid = 0;
        const auto [next, error] = std::from_chars(at, end, pid);
        if (error != std::errc() || next == at) break;
        found.push_back(static_cast<pid_t>(pid));
        at = next;
    }
}

// The program's children: those of each of its threads, as
// /proc/self/task/TID/children lists them.
std::vector<pid_t> children() {
    std::vector<pid_t> found;
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) return found;
    while (const dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.') continue;
        add_listed(std::string("/proc/self/task/") + task->d_name + "/children", found);
    }
    closedir(tasks);
    return found;
}

}  // namespace

RunOrphans::RunOrphans() {
    int already = 0;
    if (prctl(PR_GET_CHILD_SUBREAPER, &already) == 0 && already == 0) {
        made_subreaper_ = prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
    }
}

RunOrphans::~RunOrphans() {
    kill_all_but({});
    if (made_subreaper_) prctl(PR_SET_CHILD_SUBREAPER, 0);
}

void RunOrphans::kill_all_but(const std::vector<pid_t>& runs) {
    // Bounded, in case something forks faster than it is killed.
    for (int round = 0; round < 1000; ++round) {
        bool any = false;
        for (const pid_t pid : children()) {
            if (std::find(runs.begin(), runs.end(), pid) != runs.end()) continue;
            any = true;
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
        if (!any) return;
    }
}
