// Running nec2c on NEC-2 decks in a private temporary directory
// (antenna-calc-nec.XXXXXX, mode 0700, under $TMPDIR, else in memory: see
// temporary_directory.h), one directory for all the runs of a session;
// nec2c started directly (never through a shell) with standard input from
// /dev/null and what it prints captured, stopped at a time limit. Several
// decks run side by side, at most one per core at a time, and the results
// come back in the order of the decks. The directory is removed whatever
// happens, including a Ctrl-C, SIGTERM or hangup during the runs: the runs
// are then stopped, the directory removed, and the program ends by that
// signal. A progress line shows on standard error when it is a terminal
// and the runs take longer than half a second; it is erased when they are
// done.
//
// Typical use, with the messages prefixed as the program's others are:
//
//     const Nec2cLocation nec2c = locate_nec2c();
//     if (!nec2c.found) {
//         ...print the rule-of-thumb figures...
//         err << "antenna-calc NAME: " << nec2c_missing_message(nec2c) << '\n';
//         return 1;
//     }
//     RunOptions options;
//     options.program = nec2c.program;
//     Nec2cSession session(options);
//     for (const Nec2cResult& result : session.run(decks))
//         if (!result.ok()) ...print result.error...
//
#pragma once

#include <unistd.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "nec2c/nec2c_location.h"
#include "nec2c/run_output.h"

enum class Nec2cStatus {
    ok,         // nec2c ended with status 0 and wrote its output
    not_found,  // no nec2c to run (see nec2c_missing_message)
    failed,     // it stopped with an error, was killed, or could not be run
    timed_out,  // it ran past the time limit and was killed
};

struct Nec2cResult {
    Nec2cStatus status = Nec2cStatus::failed;
    // nec2c's output file, when ok.
    RunOutput output;
    // When not ok, one line without a newline saying why, e.g.
    // "nec2c stopped with status 255: NO SEGMENT HAS AN ITAG OF 1" or
    // "nec2c took longer than 30 s".
    std::string error;

    bool ok() const { return status == Nec2cStatus::ok; }
};

enum class RunTransport { automatic, files };

struct RunOptions {
    // The nec2c to run, an absolute path; empty: found by locate_nec2c(),
    // and when that finds none, every result is not_found.
    std::string program;
    // How long one run may take before it is killed.
    std::chrono::milliseconds time_limit{30'000};
    // How many runs at most go on at a time; 0: one per core
    // (std::thread::hardware_concurrency()).
    unsigned parallel = 0;
    // Where the progress line goes (only ever when a terminal); -1: nowhere.
    int progress_fd = STDERR_FILENO;
    // Where the private directory is made; empty: default_temporary_root().
    std::string temporary_root;
    // How a run gets its deck and gives its output file: on a pipe and in
    // an in-memory file where the system names descriptors under /dev/fd
    // and makes such files (nothing then goes into the directory), else as
    // files in the directory; `files` asks for files everywhere.
    RunTransport transport = RunTransport::automatic;
    // Inside the full-screen program, which already watches the signals
    // (one watch a process) and acts on them in its own loop: a descriptor
    // that becomes readable when the runs are to stop (Esc, or the program
    // ending). The session then installs no watch of its own; the runs are
    // killed, the directory removed and Nec2cCancelled thrown. -1: the
    // session watches the signals itself.
    int cancel_fd = -1;
};

// Thrown by Nec2cSession::run when cancel_fd asked the runs to stop; they
// are gone, and so is the directory.
struct Nec2cCancelled : std::runtime_error {
    Nec2cCancelled() : std::runtime_error("the nec2c runs were cancelled") {}
};

// The runs of one modelling: one private directory and one watch on the
// ending signals for all of them, made at the first run and gone with the
// session (when a signal came meanwhile, the program then ends by it).
// One session at a time per process, and none of its own watch while the
// full-screen program watches the signals: the process has one signal watch
// at a time (system/signal_watch.h), so there the session takes cancel_fd.
class Nec2cSession {
public:
    explicit Nec2cSession(const RunOptions& options);
    Nec2cSession(const Nec2cSession&) = delete;
    Nec2cSession& operator=(const Nec2cSession&) = delete;
    ~Nec2cSession();

    // Runs nec2c on each deck (the text of a whole NEC-2 input deck) and
    // gives each deck's result, in the order of `decks`. Blocks until all
    // are done; the waiting sleeps in poll() and takes no processor time.
    std::vector<Nec2cResult> run(const std::vector<std::string>& decks);

private:
    struct Private;
    std::unique_ptr<Private> private_;
};

// How many runs may go on at a time under `options`: options.parallel, or
// one a core when that is 0; never fewer than one.
unsigned runs_at_once(const RunOptions& options);

// The runs of one session: Nec2cSession(options).run(decks).
std::vector<Nec2cResult> run_nec2c(const std::vector<std::string>& decks, const RunOptions& options = {});
