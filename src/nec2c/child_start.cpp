// Starting a run's process as posix_spawn does, sharing this program's
// memory until it executes nec2c (a fork would copy the page tables and
// leave this program a fault at each page it writes next), setting it up
// with async-signal-safe calls only, and executing nec2c in it.
#include "nec2c/child_start.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "nec2c/run_namespace.h"

extern char** environ;

namespace {

// The child runs in this program's memory, on a stack of its own, until
// its exec: the code it runs keeps out of the address sanitizer's
// bookkeeping, which would otherwise mark that stack in this program's
// shadow memory as frames the child never leaves.
#if defined(__clang__) || defined(__GNUC__)
#define CHILD_CODE __attribute__((no_sanitize("address")))
#else
#define CHILD_CODE
#endif

// Closes every descriptor from `first` on but `kept`.
CHILD_CODE void close_range_of(unsigned low, unsigned high) {
#ifdef SYS_close_range
    if (low <= high && syscall(SYS_close_range, low, high, 0) == 0) return;
#endif
    const long most = sysconf(_SC_OPEN_MAX);
    const unsigned last =
        most > 0 && static_cast<unsigned long>(most) - 1 < high ? static_cast<unsigned>(most - 1) : high;
    for (unsigned fd = low; fd <= last && fd < 65536; ++fd) close(static_cast<int>(fd));
}

CHILD_CODE void close_from(int first, int kept) {
    const auto low = static_cast<unsigned>(first);
    if (kept >= first) {
        if (kept > first) close_range_of(low, static_cast<unsigned>(kept - 1));
        close_range_of(static_cast<unsigned>(kept + 1), ~0U);
    } else {
        close_range_of(low, ~0U);
    }
}

// What the child writes on its report pipe when it does not reach its exec:
// the errno value of what failed, and whether it was the user namespace's
// maps (the namespaces are then refused, and the run starts again without).
struct ChildReport {
    int error = 0;
    int in_namespace = 0;
};

// Writes `text` into the file at `path`; 0 or the errno value.
CHILD_CODE int write_file(const char* path, const char* text) {
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    // Counted here: the sanitizers' string functions keep out of the child.
    ssize_t length = 0;
    while (text[length] != '\0') ++length;
    const int error = write(fd, text, static_cast<std::size_t>(length)) == length ? 0 : errno != 0 ? errno : EIO;
    close(fd);
    return error;
}

// In a user namespace of its own, the run maps its uid and gid onto
// themselves (the group list may not be changed there, which an ordinary
// user's gid map requires first); 0 or the errno value.
CHILD_CODE int map_identity(const RunIdentityMaps& maps) {
    if (const int error = write_file("/proc/self/setgroups", "deny")) return error;
    if (const int error = write_file("/proc/self/uid_map", maps.uid_map)) return error;
    return write_file("/proc/self/gid_map", maps.gid_map);
}

// Whether this program, the run's parent, is still there. In a PID
// namespace of its own the run cannot see it (its parent's id there is 0),
// so there it asks the report pipe: its reading end closes when the program
// goes, before the parent-death signal is sent.
CHILD_CODE bool parent_there(pid_t parent, bool in_namespace, int report_fd) {
    if (!in_namespace) return getppid() == parent;
    pollfd report{report_fd, POLLOUT, 0};
    return poll(&report, 1, 0) >= 0 && (report.revents & (POLLERR | POLLHUP)) == 0;
}

// In the child: everything up to the exec, which does not return when it
// works. What failed is written to `report_fd` (a ChildReport). It
// starts with every signal blocked (this program's handlers must not run in
// it while it shares this program's memory) and sets them all to their
// default action before it unblocks them.
[[noreturn]] CHILD_CODE void become_run(const ChildStart& start, char* const* argv, pid_t parent,
                                        const RunIdentityMaps* maps, bool in_namespace, int report_fd) {
    int error = 0;
    if (maps != nullptr && (error = map_identity(*maps)) != 0) {
        const ChildReport report{error, 1};
        [[maybe_unused]] const ssize_t written = write(report_fd, &report, sizeof report);
        _exit(127);
    }
    // Its own process group: a kill of the group reaches whatever it
    // starts, and a Ctrl-C at the terminal goes to this program alone, which
    // then stops it.
    setpgid(0, 0);
    // Every signal at its default action, none blocked: an ignored SIGXFSZ
    // or SIGPIPE of this program's would not be the run's.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
        if (signal_number != SIGKILL && signal_number != SIGSTOP) sigaction(signal_number, &standard, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Killed when this program goes, however it goes; when it has already
    // gone, the run does not start.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || !parent_there(parent, in_namespace, report_fd)) {
        error = errno != 0 ? errno : ESRCH;
    }
    // The output file cannot outgrow the limit, nor can any file it or its
    // children write: the limit cannot be raised again.
    rlimit size{};
    if (error == 0 && getrlimit(RLIMIT_FSIZE, &size) == 0) {
        const rlim_t most = static_cast<rlim_t>(kOutputFileLimit) + 1;
        if (size.rlim_max == RLIM_INFINITY || size.rlim_max > most) size.rlim_max = most;
        if (size.rlim_cur == RLIM_INFINITY || size.rlim_cur > size.rlim_max) size.rlim_cur = size.rlim_max;
        if (setrlimit(RLIMIT_FSIZE, &size) != 0) error = errno;
    }
    if (error == 0 && chdir(start.directory.c_str()) != 0) error = errno;
    if (error == 0) {
        const int null_fd = open("/dev/null", O_RDONLY);
        if (null_fd < 0) {
            error = errno;
        } else if (null_fd != STDIN_FILENO) {
            if (dup2(null_fd, STDIN_FILENO) < 0) error = errno;
            close(null_fd);
        }
    }
    // The descriptors given sit above 4 (see kLowestPipeFd), so no move
    // overwrites one still to be moved.
    if (error == 0 && (dup2(start.console_fd, STDOUT_FILENO) < 0 || dup2(start.console_fd, STDERR_FILENO) < 0)) {
        error = errno;
    }
    int first_closed = STDERR_FILENO + 1;
    if (error == 0 && start.output_fd >= 0 && start.deck_fd >= 0) {
        if (dup2(start.output_fd, kOutputFileFd) < 0 || dup2(start.deck_fd, kDeckPipeFd) < 0) error = errno;
        first_closed = kDeckPipeFd + 1;
    }
    if (error == 0) {
        // Nothing else the program has open (the terminal, another run's
        // pipe, a descriptor opened without close-on-exec) goes with it; the
        // report pipe closes at the exec.
        close_from(first_closed, report_fd);
        execve(start.program.c_str(), argv, environ);
        error = errno;
    }
    const ChildReport report{error, 0};
    [[maybe_unused]] const ssize_t written = write(report_fd, &report, sizeof report);
    _exit(127);
}

// Starts the child with the namespaces of `way`; -1 with `error_number`
// set when it did not start, and `refused` when that was for the
// namespaces.
pid_t start_child_in(const ChildStart& start, RunNamespaceWay way, int& error_number, bool& refused) {
    std::vector<char*> argv;
    for (const std::string& argument : start.argv) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // The child reports a failure before its exec on this pipe; the exec
    // closes it, and then the parent reads its end.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        error_number = errno;
        return -1;
    }
    const pid_t parent = getpid();
    const bool in_namespace = way != RunNamespaceWay::none;
    const RunIdentityMaps maps = run_identity_maps(geteuid(), getegid());
    struct Child {
        const ChildStart* start;
        char* const* argv;
        pid_t parent;
        const RunIdentityMaps* maps;
        bool in_namespace;
        int report[2];
    } child{&start,
            argv.data(),
            parent,
            way == RunNamespaceWay::user_and_pid ? &maps : nullptr,
            in_namespace,
            {report[0], report[1]}};
    // This thread waits, suspended, until the child has executed nec2c or
    // ended, so the child's stack can lie in this frame.
    alignas(64) std::array<char, 64 * 1024> stack;
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    const auto run = [](void* given) CHILD_CODE -> int {
        const Child& started = *static_cast<const Child*>(given);
        close(started.report[0]);
        become_run(*started.start, started.argv, started.parent, started.maps, started.in_namespace,
                   started.report[1]);
    };
    const pid_t pid =
        clone(run, stack.data() + stack.size(), CLONE_VM | CLONE_VFORK | SIGCHLD | run_namespace_flags(way), &child);
    const int fork_error = errno;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    close(report[1]);
    if (pid < 0) {
        close(report[0]);
        error_number = fork_error;
        refused = in_namespace && refuses_namespaces(fork_error);
        return -1;
    }
    ChildReport report_read;
    ssize_t got = 0;
    do {
        got = read(report[0], &report_read, sizeof report_read);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got == static_cast<ssize_t>(sizeof report_read)) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        error_number = report_read.error;
        refused = report_read.in_namespace != 0;
        return -1;
    }
    return pid;
}

}  // namespace

pid_t start_child(const ChildStart& start, int& error_number) {
    for (;;) {
        const RunNamespaceWay way = run_namespace_way();
        bool refused = false;
        const pid_t pid = start_child_in(start, way, error_number, refused);
        if (!refused || way == RunNamespaceWay::none) {
            if (pid > 0) run_namespace_worked(way);
            return pid;
        }
        run_namespace_refused(way);
    }
}
