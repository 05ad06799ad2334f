// The note-and-wake handlers for every signal that would end the program
// while nec2c runs, and the ending by one of them afterwards.
#include "nec2c/ending_signals.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace {

// The catchable signals whose default action ends a process: the ones a
// user or another program sends to end it (Ctrl-C, Ctrl-\\, SIGTERM, a
// hangup), a broken pipe, the timers, the user signals, the resource limits,
// and the real-time signals (added at run time).
constexpr std::array<int, 15> kEndingSignals = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGPIPE, SIGALRM,   SIGUSR1, SIGUSR2,
    SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPOLL, SIGSTKFLT, SIGPWR,
};
// Raised by the processor for a faulting instruction, or sent like any
// other: sent, they end the program as the others do.
constexpr std::array<int, 5> kFaultSignals = {SIGILL, SIGTRAP, SIGBUS, SIGFPE, SIGSYS};

bool is_fault_signal(int signal_number) {
    return std::find(kFaultSignals.begin(), kFaultSignals.end(), signal_number) != kFaultSignals.end();
}

bool is_watched(int signal_number) {
    if (signal_number >= SIGRTMIN && signal_number <= SIGRTMAX) return true;
    return is_fault_signal(signal_number) ||
           std::find(kEndingSignals.begin(), kEndingSignals.end(), signal_number) != kEndingSignals.end();
}

volatile sig_atomic_t first_signal = 0;
volatile sig_atomic_t wake_write_fd = -1;
std::atomic<bool> watch_alive{false};

struct EarlierAction {
    bool replaced = false;
    struct sigaction action {};
};
std::array<EarlierAction, NSIG> earlier_ending;
EarlierAction earlier_child;

void note_signal(int signal_number) {
    const int saved_errno = errno;
    if (first_signal == 0) first_signal = signal_number;
    const char byte = 1;
    if (wake_write_fd >= 0) {
        [[maybe_unused]] const ssize_t written = write(wake_write_fd, &byte, 1);
    }
    errno = saved_errno;
}

// A fault signal sent by a process (kill, sigqueue, raise: a code of 0 or
// below) is noted like the others; one the processor raised puts back the
// handling from before (the default, or a sanitizer's report) and returns,
// so that the faulting instruction raises it again to that.
void note_or_fault(int signal_number, siginfo_t* info, void*) {
    if (info == nullptr || info->si_code <= 0) {
        note_signal(signal_number);
        return;
    }
    const EarlierAction& earlier = earlier_ending[static_cast<std::size_t>(signal_number)];
    if (earlier.replaced) {
        sigaction(signal_number, &earlier.action, nullptr);
    } else {
        signal(signal_number, SIG_DFL);
    }
}

bool ignored(const struct sigaction& action) {
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
}

}  // namespace

EndingSignalWatch::EndingSignalWatch() {
    if (watch_alive.exchange(true)) throw std::logic_error("nec2c runs already under way");
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        watch_alive = false;
        throw std::system_error(errno, std::generic_category(), "cannot make the signal pipe");
    }
    read_fd_ = fds[0];
    write_fd_ = fds[1];
    first_signal = 0;
    wake_write_fd = write_fd_;

    struct sigaction noting {};
    sigfillset(&noting.sa_mask);
    for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
        EarlierAction& earlier = earlier_ending[static_cast<std::size_t>(signal_number)];
        earlier.replaced = false;
        if (!is_watched(signal_number)) continue;
        if (sigaction(signal_number, nullptr, &earlier.action) != 0 || ignored(earlier.action)) continue;
        if (is_fault_signal(signal_number)) {
            noting.sa_sigaction = note_or_fault;
            noting.sa_flags = SA_RESTART | SA_SIGINFO;
        } else {
            noting.sa_handler = note_signal;
            noting.sa_flags = SA_RESTART;
        }
        earlier.replaced = sigaction(signal_number, &noting, nullptr) == 0;
    }

    earlier_child.replaced = false;
    if (sigaction(SIGCHLD, nullptr, &earlier_child.action) == 0 &&
        (ignored(earlier_child.action) || (earlier_child.action.sa_flags & SA_NOCLDWAIT))) {
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigemptyset(&standard.sa_mask);
        earlier_child.replaced = sigaction(SIGCHLD, &standard, nullptr) == 0;
    }
}

EndingSignalWatch::~EndingSignalWatch() {
    restore();
    close(read_fd_);
    close(write_fd_);
    watch_alive = false;
}

int EndingSignalWatch::signal_seen() {
    char bytes[64];
    while (read(read_fd_, bytes, sizeof bytes) > 0) {
    }
    return first_signal;
}

int EndingSignalWatch::restore() {
    if (!restored_) {
        restored_ = true;
        for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
            EarlierAction& earlier = earlier_ending[static_cast<std::size_t>(signal_number)];
            if (earlier.replaced) sigaction(signal_number, &earlier.action, nullptr);
            earlier.replaced = false;
        }
        if (earlier_child.replaced) sigaction(SIGCHLD, &earlier_child.action, nullptr);
        wake_write_fd = -1;
    }
    return signal_seen();
}

void EndingSignalWatch::end_by(int signal_number) {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal_number, &standard, nullptr);
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, signal_number);
    pthread_sigmask(SIG_UNBLOCK, &just_this, nullptr);
    raise(signal_number);
    // Not reached: the default action of every signal watched ends the
    // process. The shell's convention for a death by signal, in case.
    _exit(128 + signal_number);
}
