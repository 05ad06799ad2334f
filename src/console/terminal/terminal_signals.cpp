// The full-screen program's watch, its own stop for Ctrl-Z, and the
// crash-time give-back of the terminal.
#include "console/terminal/terminal_signals.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Always a crash: SIGABRT is how abort() ends a program, and how a user asks
// for a core dump; SIGSEGV is the crash the program can least survive.
constexpr std::array<int, 2> crash_signals = {SIGSEGV, SIGABRT};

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
// bytes and the held output with write. Once only, whichever crash comes.
void give_terminal_back(int) {
    if (!crash_armed) return;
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

// The program then dies of the signal itself (the default action, core
// dump included) rather than exiting: a real fault must not look like an
// orderly end.
void restore_after_crash(int signo) {
    give_terminal_back(signo);
    // Blocked while this handler runs: delivered, with the default action,
    // as soon as it returns (a faulting instruction would fault again).
    signal(signo, SIG_DFL);
    raise(signo);
}

}  // namespace

SignalWatch::Watched terminal_signals() {
    SignalWatch::Watched watched;
    watched.job_control = true;
    // The nec2c runs of the model pages share this watch: their ends must
    // be waited for even when the program was started with SIGCHLD ignored.
    watched.children_waited_for = true;
    watched.fault_hook = give_terminal_back;
    return watched;
}

void stop_process(SignalWatch& watch) {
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
    watch.take_continue();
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
