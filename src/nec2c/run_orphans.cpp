// Finding the program's children in /proc and ending those that are not
// its runs.
#include "nec2c/run_orphans.h"

#include <dirent.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <string>

namespace {

// The program's children: those of each of its threads, as
// /proc/self/task/TID/children lists them.
std::vector<pid_t> children() {
    std::vector<pid_t> found;
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) return found;
    while (const dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.') continue;
        std::ifstream list(std::string("/proc/self/task/") + task->d_name + "/children");
        for (long pid = 0; list >> pid;) found.push_back(static_cast<pid_t>(pid));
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
