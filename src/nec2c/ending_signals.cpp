// The note-and-wake handlers for the signals that end the program while
// nec2c runs, and the ending by one of them afterwards.
#include "nec2c/ending_signals.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace {

constexpr std::array<int, 3> kEndingSignals = {SIGHUP, SIGINT, SIGTERM};

volatile sig_atomic_t first_signal = 0;
volatile sig_atomic_t wake_write_fd = -1;
std::atomic<bool> watch_alive{false};

struct EarlierAction {
    bool replaced = false;
    struct sigaction action {};
};
std::array<EarlierAction, kEndingSignals.size()> earlier_ending;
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
    noting.sa_handler = note_signal;
    sigfillset(&noting.sa_mask);
    noting.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        EarlierAction& earlier = earlier_ending[i];
        earlier.replaced = false;
        if (sigaction(kEndingSignals[i], nullptr, &earlier.action) != 0 || ignored(earlier.action)) continue;
        earlier.replaced = sigaction(kEndingSignals[i], &noting, nullptr) == 0;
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
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
            if (earlier_ending[i].replaced) sigaction(kEndingSignals[i], &earlier_ending[i].action, nullptr);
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
