// The terminal's side of the program's signals, built on the shared watch
// (system/signal_watch.h): the watch the full-screen program keeps (every
// ending signal, Ctrl-Z, continues, resizes), the stop it makes itself once
// it has given the terminal back, and the last-resort give-back on a crash.
// The handlers only note and wake; the program acts in its main loop, where
// curses may be called.
//
// A crash (SIGSEGV, SIGABRT, or SIGILL, SIGTRAP, SIGBUS, SIGFPE or SIGSYS
// raised by a real fault) cannot be returned from: once armed, its handler
// gives the terminal back and prints the held output, and the program dies
// of the signal, so the shell and a debugger still see the crash.
#pragma once

#include <termios.h>

#include <string>

#include "system/signal_watch.h"

// What the full-screen program watches: job control too, and a real fault
// gives the terminal back first.
SignalWatch::Watched terminal_signals();

// Stops the program as Ctrl-Z would have without a handler and returns
// once it is continued. The continue that ends this stop is taken here.
void stop_process(SignalWatch& watch);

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

// From now until disarmed, a crash restores the terminal, prints the held
// output and then dies of its signal.
void arm_emergency_restore(const EmergencyRestore& restore);
void disarm_emergency_restore();
