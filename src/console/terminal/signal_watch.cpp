// Signal handlers that only note and wake, and the crash-time restore.
#include "console/terminal/signal_watch.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace {

// What a signal means to the program.
enum class Role : unsigned char {
    none,            // left as it was
    ending,          // ends the program
    fault_or_ending, // ends the program when sent, crashes it when a fault raised it
    suspend,
    resume,
    resize,
};

// The catchable signals whose default action ends a process, besides the
// fault signals and SIGSEGV and SIGABRT (the real-time signals are added at
// run time).
constexpr std::array<int, 15> ending_signals = {
    SIGHUP, SIGINT,  SIGQUIT, SIGTERM, SIGPIPE,   SIGALRM,   SIGUSR1, SIGUSR2,
    SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPOLL, SIGSTKFLT, SIGPWR,
};
// Raised by the processor for a faulting instruction, or sent like any other.
constexpr std::array<int, 5> fault_signals = {SIGILL, SIGTRAP, SIGBUS, SIGFPE, SIGSYS};
// Always a crash: SIGABRT is how abort() ends a program, and how a user asks
// for a core dump; SIGSEGV is the crash the program can least survive.
constexpr std::array<int, 2> crash_signals = {SIGSEGV, SIGABRT};

Role role_of(int signo) {
    if (signo == SIGWINCH) return Role::resize;
    if (signo == SIGTSTP) return Role::suspend;
    if (signo == SIGCONT) return Role::resume;
    if (signo >= SIGRTMIN && signo <= SIGRTMAX) return Role::ending;
    if (std::find(ending_signals.begin(), ending_signals.end(), signo) != ending_signals.end()) return Role::ending;
    if (std::find(fault_signals.begin(), fault_signals.end(), signo) != fault_signals.end()) {
        return Role::fault_or_ending;
    }
    return Role::none;
}

volatile sig_atomic_t stop_signal_seen = 0;
volatile sig_atomic_t resize_seen = 0;
volatile sig_atomic_t suspend_seen = 0;
volatile sig_atomic_t continue_seen = 0;
volatile sig_atomic_t wake_write_fd = -1;
struct sigaction earlier_actions[NSIG];
bool replaced[NSIG];

void note_signal(int signo) {
    const int saved_errno = errno;
    if (signo == SIGWINCH) {
        resize_seen = 1;
    } else if (signo == SIGTSTP) {
        suspend_seen = 1;
    } else if (signo == SIGCONT) {
        continue_seen = 1;
    } else if (stop_signal_seen == 0) {
        stop_signal_seen = signo;
    }
    const char byte = 1;
    if (wake_write_fd >= 0) {
        [[maybe_unused]] ssize_t written = write(wake_write_fd, &byte, 1);
    }
    errno = saved_errno;
}

// Copies of what the crash handler needs, fixed before any crash.
termios crash_settings;
char crash_reset[256];
std::size_t crash_reset_length = 0;
int crash_held_fd = -1;
int crash_saved_fd = -1;
int crash_target_fd = 2;
volatile sig_atomic_t crash_armed = 0;
struct sigaction earlier_crash_actions[crash_signals.size()];

// Only async-signal-safe calls: the settings with tcsetattr, the reset
// bytes and the held output with write. The program then dies of the
// signal itself (the default action, core dump included) rather than
// exiting: a real fault must not look like an orderly end.
void restore_after_crash(int signo) {
    if (crash_armed) {
        crash_armed = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &crash_settings);
        [[maybe_unused]] ssize_t written = write(STDOUT_FILENO, crash_reset, crash_reset_length);
        if (crash_saved_fd >= 0) {
            dup2(crash_saved_fd, crash_target_fd);
            if (crash_held_fd >= 0) {
                char buffer[1024];
                lseek(crash_held_fd, 0, SEEK_SET);
                ssize_t got;
                while ((got = read(crash_held_fd, buffer, sizeof buffer)) > 0) {
                    written = write(crash_target_fd, buffer, static_cast<std::size_t>(got));
                }
            }
        }
    }
    // Blocked while this handler runs: delivered, with the default action,
    // as soon as it returns (a faulting instruction would fault again).
    signal(signo, SIG_DFL);
    raise(signo);
}

// A fault signal sent by a process (kill, sigqueue, raise: a code of 0 or
// below) is a request to end; one the kernel raised for a fault is a crash.
void note_or_crash(int signo, siginfo_t* info, void*) {
    if (info == nullptr || info->si_code <= 0) {
        note_signal(signo);
    } else {
        restore_after_crash(signo);
    }
}

}  // namespace

SignalWatch::SignalWatch() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        read_fd_ = fds[0];
        write_fd_ = fds[1];
    }
    stop_signal_seen = 0;
    resize_seen = 0;
    suspend_seen = 0;
    continue_seen = 0;
    wake_write_fd = write_fd_;

    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    sigemptyset(&action.sa_mask);
    for (int signo = 1; signo < NSIG; ++signo) {
        if (role_of(signo) != Role::none) sigaddset(&action.sa_mask, signo);
    }
    action.sa_flags = SA_RESTART;
    for (int signo = 1; signo < NSIG; ++signo) {
        replaced[signo] = false;
        const Role role = role_of(signo);
        if (role == Role::none) continue;
        struct sigaction earlier;
        if (sigaction(signo, nullptr, &earlier) != 0) continue;
        // Ignored when the program started (nohup, a shell's background
        // job): it would not have ended or stopped the program, so it still
        // does not. Resizes and continues are always followed.
        const bool always = role == Role::resize || role == Role::resume;
        if (!always && !(earlier.sa_flags & SA_SIGINFO) && earlier.sa_handler == SIG_IGN) continue;
        if (role == Role::fault_or_ending) {
            action.sa_sigaction = note_or_crash;
            action.sa_flags = SA_RESTART | SA_SIGINFO;
        } else {
            action.sa_handler = note_signal;
            action.sa_flags = SA_RESTART;
        }
        if (sigaction(signo, &action, &earlier_actions[signo]) == 0) replaced[signo] = true;
    }
}

SignalWatch::~SignalWatch() {
    for (int signo = 1; signo < NSIG; ++signo) {
        if (replaced[signo]) sigaction(signo, &earlier_actions[signo], nullptr);
        replaced[signo] = false;
    }
    wake_write_fd = -1;
    if (read_fd_ >= 0) close(read_fd_);
    if (write_fd_ >= 0) close(write_fd_);
}

void SignalWatch::drain() {
    char buffer[64];
    while (read_fd_ >= 0 && read(read_fd_, buffer, sizeof buffer) > 0) {
    }
}

int SignalWatch::stop_signal() const { return stop_signal_seen; }

bool SignalWatch::take_resize() {
    if (!resize_seen) return false;
    resize_seen = 0;
    return true;
}

bool SignalWatch::take_suspend() {
    if (!suspend_seen) return false;
    suspend_seen = 0;
    return true;
}

bool SignalWatch::take_continue() {
    if (!continue_seen) return false;
    continue_seen = 0;
    return true;
}

void SignalWatch::stop_process() {
    struct sigaction stop;
    std::memset(&stop, 0, sizeof stop);
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    struct sigaction mine;
    sigaction(SIGTSTP, &stop, &mine);
    sigset_t only_stop;
    sigemptyset(&only_stop);
    sigaddset(&only_stop, SIGTSTP);
    sigset_t earlier_mask;
    pthread_sigmask(SIG_UNBLOCK, &only_stop, &earlier_mask);
    // Stops here until continued. (In a process group no shell controls the
    // kernel discards the stop, and this returns at once.)
    raise(SIGTSTP);
    pthread_sigmask(SIG_SETMASK, &earlier_mask, nullptr);
    sigaction(SIGTSTP, &mine, nullptr);
    continue_seen = 0;
}

void arm_emergency_restore(const EmergencyRestore& restore) {
    crash_settings = restore.settings;
    crash_reset_length = std::min(restore.reset_sequence.size(), sizeof crash_reset);
    std::memcpy(crash_reset, restore.reset_sequence.data(), crash_reset_length);
    crash_held_fd = restore.held_fd;
    crash_saved_fd = restore.saved_fd;
    crash_target_fd = restore.target_fd;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = restore_after_crash;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < crash_signals.size(); ++i) {
        sigaction(crash_signals[i], &action, &earlier_crash_actions[i]);
    }
    crash_armed = 1;
}

void disarm_emergency_restore() {
    if (!crash_armed) return;
    crash_armed = 0;
    for (std::size_t i = 0; i < crash_signals.size(); ++i) {
        sigaction(crash_signals[i], &earlier_crash_actions[i], nullptr);
    }
}
