// One running nec2c: started without a shell (see child_start.h) in a
// directory of its own, in a process group of its own, standard input from
// /dev/null, standard output and standard error into one pipe that is read
// as it fills (only its last lines kept), and no other descriptor of the
// program's; it dies with this program. It may also be given its deck on a
// pipe (descriptor 4, filled before it starts) and write its output file
// into an in-memory file (descriptor 3), sealed and copied out once it has
// ended: it is then told "/dev/fd/4" and "/dev/fd/3" for its file names.
// Its writes into a file wake nothing here (a pipe's would wake this program
// at each block) and no size fills it. Its end is seen on a pidfd, so the
// waiting loop can poll for it along with its printing; the whole group is
// killed when it is stopped or when it ends (nothing it started outlives
// it), and it is always reaped.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "nec2c/child_start.h"
#include "nec2c/run_output.h"

class Nec2cProcess {
public:
    // Starts `program` with `arguments` (argv[1] on) in `directory`; with
    // `piped_deck`, that deck on descriptor 4 and an in-memory output file
    // on descriptor 3. Null with `error_number` set (an errno value) when it
    // cannot start: EMSGSIZE when the deck does not fit its pipe, ENOTSUP
    // when the system makes no in-memory files (both ask for files in the
    // directory instead). With `start_here`, it starts on the processor
    // this program is on, for a run that this program only waits for.
    static std::unique_ptr<Nec2cProcess> start(const std::string& program, const std::vector<std::string>& arguments,
                                               const std::string& directory, const std::string* piped_deck,
                                               bool start_here, int& error_number);

    Nec2cProcess(const Nec2cProcess&) = delete;
    Nec2cProcess& operator=(const Nec2cProcess&) = delete;
    // Kills the group and reaps the process when it is still there.
    ~Nec2cProcess();

    pid_t pid() const { return pid_; }

    // The pipe it prints into, -1 once that is closed: poll for input.
    int console_fd() const { return console_fd_; }
    // Readable once it has ended; -1 when the system has no pidfds, and then
    // reap() is to be tried now and then.
    int end_fd() const { return end_fd_; }

    // Takes in what is waiting on the console pipe, without blocking.
    void read_console();
    // The end of what it printed on standard output and standard error so
    // far: its last 16 kB at most.
    const std::string& console() const { return console_; }
    // What it wrote into its in-memory output file, once reaped.
    RunOutput& output() { return output_; }

    // Reaps it when it has ended, without blocking, and takes what it left
    // on the console pipe and in its output file; true once reaped.
    bool reap();
    bool reaped() const { return reaped_; }
    // How it ended (as from waitpid), once reaped.
    int wait_status() const { return wait_status_; }

    // SIGKILL to its whole process group.
    void kill_group() const;

private:
    Nec2cProcess() = default;
    void close_descriptors();

    pid_t pid_ = -1;
    int console_fd_ = -1;
    // Its in-memory output file, until taken at the reaping.
    int output_file_fd_ = -1;
    int end_fd_ = -1;
    bool reaped_ = false;
    int wait_status_ = 0;
    std::string console_;
    RunOutput output_;
};
