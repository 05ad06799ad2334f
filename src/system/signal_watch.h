// The program's one watch over the signals that reach it, shared by the
// full-screen program and the nec2c runs. Every signal the program can catch
// whose default action would end it (Ctrl-C, Ctrl-\, SIGTERM, a hangup, a
// broken pipe, the timers, the user and real-time signals, the resource
// limits, a fault signal sent by another process) asks it to end; with job
// control watched, SIGTSTP (Ctrl-Z) asks it to stop, SIGCONT says it was
// continued and SIGWINCH is a resize. A handler only notes the signal and
// writes a byte to a pipe, so a wait blocked in poll() wakes at once and no
// signal arriving just before the wait is lost; the program then acts in its
// own loop, where it may do anything (give the terminal back, stop the runs,
// remove their directory), and ends as the signal would have (end_by). A
// signal the program was started with ignored (nohup, a shell's background
// job) stays ignored; resizes and continues are always followed. The
// dispositions from before come back when the watch ends.
//
// SIGILL, SIGTRAP, SIGBUS, SIGFPE and SIGSYS raised by a real fault cannot
// be returned from: the fault hook runs (async-signal-safe work only), the
// disposition from before is put back, and the program dies of the fault as
// it would have without the watch (or a sanitizer reports it).
#pragma once

class SignalWatch {
public:
    struct Watched {
        // Ctrl-Z, continues and resizes, for the full-screen program.
        bool job_control = false;
        // SIGCHLD at its default while the watch lives, so that children
        // can be waited for even when the program was started with it
        // ignored.
        bool children_waited_for = false;
        // Run in the handler of a real fault before the program dies of it.
        void (*fault_hook)(int signal_number) = nullptr;
    };

    // Installs the handlers; one watch at a time in a process (a second
    // one throws std::logic_error). When no pipe can be made the handlers
    // still note, but wake_fd() is -1 and pipe_error() tells why.
    explicit SignalWatch(const Watched& watched);
    // Puts the earlier dispositions back.
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    // Becomes readable when a signal arrived; -1 without a pipe.
    int wake_fd() const { return read_fd_; }
    // The errno of the failed pipe, or 0.
    int pipe_error() const { return pipe_error_; }
    // Reads away the pipe's bytes. Drain before taking the notes below, so
    // that a signal arriving in between still wakes the next wait.
    void drain();

    // The first signal that asked the program to end, or 0.
    int ending_signal() const;
    // True once after each resize, each request to stop, each continue.
    bool take_resize();
    bool take_suspend();
    bool take_continue();

    // Puts back the earlier dispositions (once; the destructor does it
    // otherwise), drains the pipe and tells the first ending signal that
    // came before that, or 0.
    int restore();

    // Ends the program by `signal_number` with its default action, as if it
    // had never been caught: the caller cannot tell the ending apart from a
    // program that did not catch it.
    [[noreturn]] static void end_by(int signal_number);

private:
    int read_fd_ = -1;
    int write_fd_ = -1;
    int pipe_error_ = 0;
    bool restored_ = false;
};
