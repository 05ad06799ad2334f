// The signals the terminal backend answers. Ctrl-C (SIGINT), SIGTERM, SIGHUP
// and SIGQUIT end the program; SIGWINCH is a resize. Their handlers only note
// the signal and write a byte to a pipe, so a wait blocked in poll() wakes at
// once and no signal arriving just before the wait is lost. The crash
// signals get a last-resort handler that gives the terminal back before the
// program dies.
#pragma once

#include <termios.h>

#include <string>

class SignalWatch {
public:
    // Installs the handlers (one watch at a time in a process); they must be
    // in place before curses starts, so that curses keeps its own away.
    SignalWatch();
    // Puts the earlier handlers back.
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    // Becomes readable when a signal arrived.
    int wake_fd() const { return read_fd_; }
    // Reads away the pipe's bytes.
    void drain();

    // The first signal that asked the program to end, or 0.
    int stop_signal() const;
    // True once after each resize.
    bool take_resize();

private:
    int read_fd_ = -1;
    int write_fd_ = -1;
};

// What the crash handler needs to give the terminal back: the terminal
// settings from before the program, the bytes that leave its screen modes,
// and the held standard error with the descriptor it goes back to.
struct EmergencyRestore {
    termios settings{};
    std::string reset_sequence;
    int held_fd = -1;
    int saved_fd = -1;
    int target_fd = 2;
};

// From now until disarmed, SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT
// restore the terminal, print the held output and then die as they would.
void arm_emergency_restore(const EmergencyRestore& restore);
void disarm_emergency_restore();
