// Every signal the program can catch whose default action would end it
// (Ctrl-C, SIGTERM, a hangup, SIGQUIT, the timers and user signals, the
// real-time signals, a fault signal sent by another process) while nec2c
// runs. For as long as a watch lives, a handler notes the signal and writes a byte to a
// pipe, nothing more; the runs' waiting loop polls that pipe, stops the
// runs, removes their directories and then ends the program as the signal
// would have (end_by). A signal the program was started with ignored stays
// ignored. The dispositions in place before are put back afterwards.
// While it lives, SIGCHLD is also at its default, so that the children can
// be reaped even when the program was started with it ignored.
#pragma once

class EndingSignalWatch {
public:
    // Installs the handlers; throws std::system_error when the pipe cannot
    // be made, std::logic_error when another watch is alive.
    EndingSignalWatch();
    EndingSignalWatch(const EndingSignalWatch&) = delete;
    EndingSignalWatch& operator=(const EndingSignalWatch&) = delete;
    ~EndingSignalWatch();

    // Readable once a signal has come: poll it with the runs.
    int wake_fd() const { return read_fd_; }

    // The first signal that has come, or 0.
    int signal_seen();

    // Puts back the earlier dispositions (once; the destructor does it
    // otherwise) and tells the first signal that came before that, or 0.
    int restore();

    // Ends the program by `signal_number` with its default action, as if it
    // had never been caught; an ending the caller cannot tell apart from a
    // program that did not catch it.
    [[noreturn]] static void end_by(int signal_number);

private:
    int read_fd_ = -1;
    int write_fd_ = -1;
    bool restored_ = false;
};
