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

constexpr std::array<int, 5> watched_signals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH};
constexpr std::array<int, 5> crash_signals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

volatile sig_atomic_t stop_signal_seen = 0;
volatile sig_atomic_t resize_seen = 0;
volatile sig_atomic_t wake_write_fd = -1;
struct sigaction earlier_actions[watched_signals.size()];

void note_signal(int signo) {
    const int saved_errno = errno;
    if (signo == SIGWINCH) {
        resize_seen = 1;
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
    signal(signo, SIG_DFL);
    raise(signo);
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
    wake_write_fd = write_fd_;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    for (int signo : watched_signals) sigaddset(&action.sa_mask, signo);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < watched_signals.size(); ++i) {
        sigaction(watched_signals[i], &action, &earlier_actions[i]);
    }
}

SignalWatch::~SignalWatch() {
    for (std::size_t i = 0; i < watched_signals.size(); ++i) {
        sigaction(watched_signals[i], &earlier_actions[i], nullptr);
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
