// Running nec2c on NEC-2 decks: each deck in a private temporary directory
// (antenna-calc-nec.XXXXXX, mode 0700, under $TMPDIR, else in memory: see
// temporary_directory.h), nec2c started
// directly (never through a shell) with standard input from /dev/null and
// what it prints captured, stopped at a time limit. Several decks run side
// by side, at most one per core at a time, and the results come back in the
// order of the decks. The directories are removed whatever happens,
// including a Ctrl-C, SIGTERM or hangup during the runs: the runs are then
// stopped, the directories removed, and the program ends by that signal.
// A progress line shows on standard error when it is a terminal and the
// runs take longer than half a second; it is erased when they are done.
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
//     for (const Nec2cResult& result : run_nec2c(decks, options))
//         if (!result.ok()) ...print result.error...
//
// One call at a time per process (the signal handlers are the process's).
#pragma once

#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "shell/modelling/nec2c_location.h"

enum class Nec2cStatus {
    ok,         // nec2c ended with status 0 and wrote its output
    not_found,  // no nec2c to run (see nec2c_missing_message)
    failed,     // it stopped with an error, was killed, or could not be run
    timed_out,  // it ran past the time limit and was killed
};

struct Nec2cResult {
    Nec2cStatus status = Nec2cStatus::failed;
    // nec2c's output file, when ok.
    std::string output;
    // When not ok, one line without a newline saying why, e.g.
    // "nec2c stopped with status 255: NO SEGMENT HAS AN ITAG OF 1" or
    // "nec2c took longer than 30 s".
    std::string error;

    bool ok() const { return status == Nec2cStatus::ok; }
};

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
    // Where the private directories are made; empty: default_temporary_root().
    std::string temporary_root;
};

// Runs nec2c on each deck (the text of a whole NEC-2 input deck) and gives
// each deck's result, in the order of `decks`. Blocks until all are done;
// the waiting sleeps in poll() and takes no processor time.
std::vector<Nec2cResult> run_nec2c(const std::vector<std::string>& decks, const RunOptions& options = {});
