// What a run leaves behind when it has escaped its process group (a child
// that started a session of its own, with setsid): for as long as runs go
// on, the program is its processes' subreaper, so that whatever a run
// started is handed to the program, not to init, when the run ends; it is
// then killed and reaped. While runs go on the program's only children are
// the runs, so every child that is not a run under way is such an orphan.
#pragma once

#include <sys/types.h>

#include <vector>

class RunOrphans {
public:
    // Makes the program the subreaper of its descendants (when it was not).
    RunOrphans();
    RunOrphans(const RunOrphans&) = delete;
    RunOrphans& operator=(const RunOrphans&) = delete;
    // Kills what is left, and puts the setting back as it was.
    ~RunOrphans();

    // Kills (with its process group) and reaps every child of the program
    // that is not in `runs`, again and again until there are none: each one
    // killed may hand on children of its own.
    static void kill_all_but(const std::vector<pid_t>& runs);

private:
    bool made_subreaper_ = false;
};
