// The note-and-wake handlers, the fault path, the earlier dispositions put
// back, and the ending by a signal's default action.
#include "system/signal_watch.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <stdexcept>

namespace {

// What a signal means to the program.
enum class Role : unsigned char {
    none,             // left as it was
    ending,           // ends the program
    fault_or_ending,  // ends the program when sent, is a crash when a fault raised it
    suspend,
    resume,
    resize,
};

// The catchable signals whose default action ends a process, besides the
// fault signals and SIGSEGV and SIGABRT (the real-time signals are added at
// run time): the ones a user or another program sends to end it, a broken
// pipe, the timers, the user signals, the resource limits.
constexpr std::array<int, 15> kEndingSignals = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGPIPE, SIGALRM,   SIGUSR1, SIGUSR2,
    SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPOLL, SIGSTKFLT, SIGPWR,
};
// Raised by the processor for a faulting instruction, or sent like any other.
constexpr std::array<int, 5> kFaultSignals = {SIGILL, SIGTRAP, SIGBUS, SIGFPE, SIGSYS};

template <std::size_t N>
bool among(const std::array<int, N>& signals, int signal_number) {
    return std::find(signals.begin(), signals.end(), signal_number) != signals.end();
}

Role role_of(int signal_number, bool job_control) {
    if (job_control) {
        if (signal_number == SIGWINCH) return Role::resize;
        if (signal_number == SIGTSTP) return Role::suspend;
        if (signal_number == SIGCONT) return Role::resume;
    }
    if (signal_number >= SIGRTMIN && signal_number <= SIGRTMAX) return Role::ending;
    if (among(kEndingSignals, signal_number)) return Role::ending;
    if (among(kFaultSignals, signal_number)) return Role::fault_or_ending;
    return Role::none;
}

volatile sig_atomic_t ending_seen = 0;
volatile sig_atomic_t resize_seen = 0;
volatile sig_atomic_t suspend_seen = 0;
volatile sig_atomic_t continue_seen = 0;
volatile sig_atomic_t wake_write_fd = -1;
void (*volatile fault_hook)(int) = nullptr;
std::atomic<bool> watch_alive{false};

struct EarlierAction {
    bool replaced = false;
    struct sigaction action {};
};
std::array<EarlierAction, NSIG> earlier_actions;
EarlierAction earlier_child;

void note_signal(int signal_number) {
    const int saved_errno = errno;
    if (signal_number == SIGWINCH) {
        resize_seen = 1;
    } else if (signal_number == SIGTSTP) {
        suspend_seen = 1;
    } else if (signal_number == SIGCONT) {
        continue_seen = 1;
    } else if (ending_seen == 0) {
        ending_seen = signal_number;
    }
    const char byte = 1;
    if (wake_write_fd >= 0) {
        [[maybe_unused]] const ssize_t written = write(wake_write_fd, &byte, 1);
    }
    errno = saved_errno;
}

// A fault signal sent by a process (kill, sigqueue, raise: a code of 0 or
// below) is noted like the others. One the processor raised is a crash: the
// hook runs and the disposition from before comes back. At its default the
// signal is raised again: blocked while this handler runs, it is delivered
// as soon as the handler returns and the program dies of it, also for the
// traps (SIGTRAP, SIGSYS) whose instruction would not fault again. A
// handler from before (a sanitizer's report) is left to the faulting
// instruction, which raises the signal again with its details.
void note_or_fault(int signal_number, siginfo_t* info, void*) {
    if (info == nullptr || info->si_code <= 0) {
        note_signal(signal_number);
        return;
    }
    if (void (*hook)(int) = fault_hook) hook(signal_number);
    const EarlierAction& earlier = earlier_actions[static_cast<std::size_t>(signal_number)];
    const bool earlier_handler = earlier.replaced && ((earlier.action.sa_flags & SA_SIGINFO) ||
                                                      earlier.action.sa_handler != SIG_DFL);
    if (earlier_handler) {
        sigaction(signal_number, &earlier.action, nullptr);
    } else {
        signal(signal_number, SIG_DFL);
        raise(signal_number);
    }
}

bool ignored(const struct sigaction& action) {
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
}

}  // namespace

SignalWatch::SignalWatch(const Watched& watched) {
    if (watch_alive.exchange(true)) throw std::logic_error("a signal watch is already under way");
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        read_fd_ = fds[0];
        write_fd_ = fds[1];
    } else {
        pipe_error_ = errno;
    }
    ending_seen = 0;
    resize_seen = 0;
    suspend_seen = 0;
    continue_seen = 0;
    wake_write_fd = write_fd_;
    fault_hook = watched.fault_hook;

    struct sigaction noting {};
    sigfillset(&noting.sa_mask);
    for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
        EarlierAction& earlier = earlier_actions[static_cast<std::size_t>(signal_number)];
        earlier.replaced = false;
        const Role role = role_of(signal_number, watched.job_control);
        if (role == Role::none) continue;
        if (sigaction(signal_number, nullptr, &earlier.action) != 0) continue;
        const bool always = role == Role::resize || role == Role::resume;
        if (!always && ignored(earlier.action)) continue;
        if (role == Role::fault_or_ending) {
            noting.sa_sigaction = note_or_fault;
            noting.sa_flags = SA_RESTART | SA_SIGINFO;
        } else {
            noting.sa_handler = note_signal;
            noting.sa_flags = SA_RESTART;
        }
        earlier.replaced = sigaction(signal_number, &noting, nullptr) == 0;
    }

    earlier_child.replaced = false;
    if (watched.children_waited_for && sigaction(SIGCHLD, nullptr, &earlier_child.action) == 0 &&
        (ignored(earlier_child.action) || (earlier_child.action.sa_flags & SA_NOCLDWAIT))) {
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigemptyset(&standard.sa_mask);
        earlier_child.replaced = sigaction(SIGCHLD, &standard, nullptr) == 0;
    }
}

SignalWatch::~SignalWatch() {
    restore();
    if (read_fd_ >= 0) close(read_fd_);
    if (write_fd_ >= 0) close(write_fd_);
    watch_alive = false;
}

void SignalWatch::drain() {
    char bytes[64];
    while (read_fd_ >= 0 && read(read_fd_, bytes, sizeof bytes) > 0) {
    }
}

int SignalWatch::ending_signal() const { return ending_seen; }

namespace {

bool take(volatile sig_atomic_t& note) {
    if (!note) return false;
    note = 0;
    return true;
}

}  // namespace

bool SignalWatch::take_resize() { return take(resize_seen); }
bool SignalWatch::take_suspend() { return take(suspend_seen); }
bool SignalWatch::take_continue() { return take(continue_seen); }

int SignalWatch::restore() {
    if (!restored_) {
        restored_ = true;
        for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
            EarlierAction& earlier = earlier_actions[static_cast<std::size_t>(signal_number)];
            if (earlier.replaced) sigaction(signal_number, &earlier.action, nullptr);
            earlier.replaced = false;
        }
        if (earlier_child.replaced) sigaction(SIGCHLD, &earlier_child.action, nullptr);
        earlier_child.replaced = false;
        wake_write_fd = -1;
        fault_hook = nullptr;
    }
    drain();
    return ending_seen;
}

void SignalWatch::end_by(int signal_number) {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal_number, &standard, nullptr);
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, signal_number);
    pthread_sigmask(SIG_UNBLOCK, &just_this, nullptr);
    raise(signal_number);
    // Not reached: the default action of every ending signal ends the
    // process. The shell's convention for a death by signal, in case.
    _exit(128 + signal_number);
}
