// Starting a run's process as posix_spawn does, sharing this program's
// memory until it executes nec2c (a fork would copy the page tables and
// leave this program a fault at each page it writes next), setting it up
// with async-signal-safe calls only, and executing nec2c in it.
#include "nec2c/child_start.h"

#include <fcntl.h>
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

// In the child: everything up to the exec, which does not return when it
// works. The errno value of what failed is written to `report_fd`. It
// starts with every signal blocked (this program's handlers must not run in
// it while it shares this program's memory) and sets them all to their
// default action before it unblocks them.
[[noreturn]] CHILD_CODE void become_run(const ChildStart& start, char* const* argv, pid_t parent, int report_fd) {
    int error = 0;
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
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) {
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
    [[maybe_unused]] const ssize_t written = write(report_fd, &error, sizeof error);
    _exit(127);
}

}  // namespace

pid_t start_child(const ChildStart& start, int& error_number) {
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
    struct Child {
        const ChildStart* start;
        char* const* argv;
        pid_t parent;
        int report[2];
    } child{&start, argv.data(), parent, {report[0], report[1]}};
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
        become_run(*started.start, started.argv, started.parent, started.report[1]);
    };
    const pid_t pid = clone(run, stack.data() + stack.size(), CLONE_VM | CLONE_VFORK | SIGCHLD, &child);
    const int fork_error = errno;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    close(report[1]);
    if (pid < 0) {
        close(report[0]);
        error_number = fork_error;
        return -1;
    }
    int error = 0;
    ssize_t got = 0;
    do {
        got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got == static_cast<ssize_t>(sizeof error)) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        error_number = error;
        return -1;
    }
    return pid;
}
