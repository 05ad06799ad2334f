// The signals the terminal backend answers. Every signal whose default
// action would end the program asks it to end: Ctrl-C, Ctrl-\, SIGTERM,
// SIGHUP, a broken pipe, the timers, the user and real-time signals, the
// resource limits. SIGTSTP (Ctrl-Z) asks it to stop, SIGCONT says it was
// continued (after Ctrl-Z, or after a stop from outside that nothing could
// catch), SIGWINCH is a resize. The handlers only note the signal
// and write a byte to a pipe, so a wait blocked in poll() wakes at once and
// no signal arriving just before the wait is lost; the program then ends in
// its main loop, where curses may be called, and gives the terminal back on
// the way (or takes it back). A signal that was ignored when the program
// started stays ignored.
//
// SIGILL, SIGTRAP, SIGBUS, SIGFPE and SIGSYS sent by another process ask the
// program to end like the others. Raised by a real fault they cannot be
// returned from; they, SIGSEGV and SIGABRT get a last-resort handler that
// gives the terminal back and lets the program die of the signal.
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
    // Reads away the pipe's bytes. Drain before taking the notes below, so
    // that a signal arriving in between still wakes the next wait.
    void drain();

    // The first signal that asked the program to end, or 0.
    int stop_signal() const;
    // True once after each resize.
    bool take_resize();
    // True once after each request to stop (Ctrl-Z).
    bool take_suspend();
    // True once after the program was continued from a stop it did not make
    // itself.
    bool take_continue();

    // Stops the program as Ctrl-Z would have without a handler and returns
    // once it is continued. The continue that ends this stop is taken here.
    void stop_process();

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

// From now until disarmed, a crash (SIGSEGV, SIGABRT, or a real fault of the
// signals above) restores the terminal, prints the held output and then
// dies of its signal, so the shell and a debugger still see the crash.
void arm_emergency_restore(const EmergencyRestore& restore);
void disarm_emergency_restore();
