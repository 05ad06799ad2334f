// The waiting loop of the nec2c runs: starting runs as others end, polling
// their output, their ends, their time limits and the ending signals, and
// turning each run's end into its result.
#include "shell/modelling/nec2c_runner.h"

#include <poll.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <variant>

#include "shell/modelling/ending_signals.h"
#include "shell/modelling/nec2c_failure.h"
#include "shell/modelling/nec2c_process.h"
#include "shell/modelling/run_progress.h"
#include "shell/modelling/temporary_directory.h"

namespace {

using Clock = std::chrono::steady_clock;

// The names of the files in a run's directory. nec2c refuses long file
// names, so it is given these short ones and started in the directory.
constexpr std::string_view kDeckName = "deck.nec";
constexpr std::string_view kOutputName = "deck.out";

// How often a run is checked for its end where the system has no pidfds.
constexpr std::chrono::milliseconds kReapInterval{50};

// The output stays empty in such a result; only the status and the one-line reason are set.
Nec2cResult failure(Nec2cStatus status, std::string error) {
    Nec2cResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

// One run under way. The process goes before the directory it runs in.
struct Run {
    // The index in both `decks` and the results: runs end in any order, and this puts each result
    // back in its deck's place.
    std::size_t deck = 0;
    Clock::time_point deadline;
    // Set when the run is killed at its limit. The run stays in the list until it is reaped, and
    // finished() then reports a timeout.
    bool timed_out = false;
    // Members are destroyed in reverse order of declaration, so this must stay above `process`:
    // the process is killed and reaped before the directory is removed from under it.
    TemporaryDirectory directory;
    std::unique_ptr<Nec2cProcess> process;
};

// Starts the run of one deck, or gives the result of its failure to start.
std::variant<std::unique_ptr<Run>, Nec2cResult> start_run(std::size_t deck, const std::string& text,
                                                          const std::string& program, const RunOptions& options,
                                                          const std::string& root) {
    int error = 0;
    std::optional<TemporaryDirectory> directory = TemporaryDirectory::make(root, error);
    if (!directory) {
        return failure(Nec2cStatus::failed, nec2c_system_error("make a temporary directory in " + root, error));
    }
    if ((error = directory->write_file(kDeckName, text)) != 0) {
        return failure(Nec2cStatus::failed, nec2c_system_error("write the deck in " + directory->path(), error));
    }
    // The bare names work because Nec2cProcess::start has the child enter the directory before the
    // program starts. A relative program path would be looked up from there too.
    const std::vector<std::string> arguments = {"-i", std::string(kDeckName), "-o", std::string(kOutputName)};
    std::unique_ptr<Nec2cProcess> process = Nec2cProcess::start(program, arguments, directory->path(), error);
    if (!process) {
        const Nec2cStatus status = error == ENOENT ? Nec2cStatus::not_found : Nec2cStatus::failed;
        return failure(status, nec2c_system_error("run " + program, error));
    }
    // The limit counts from here, once the process has started, so a deck waiting for a free place
    // uses up none of its time.
    auto run = std::make_unique<Run>(Run{deck, Clock::now() + options.time_limit, false, std::move(*directory),
                                         std::move(process)});
    return run;
}

// The result of a run that has been reaped.
Nec2cResult finished(const Run& run, const RunOptions& options) {
    const Nec2cProcess& process = *run.process;
    const int status = process.wait_status();
    // Tested first because a run stopped at its limit was killed with SIGKILL, and would otherwise
    // be reported as ended by a signal.
    if (run.timed_out) return failure(Nec2cStatus::timed_out, nec2c_timeout_error(options.time_limit));
    if (WIFSIGNALED(status)) return failure(Nec2cStatus::failed, nec2c_signal_error(WTERMSIG(status)));
    // Read before the exit status is judged, since a failed run's output file may hold the reason;
    // a missing file is then taken as empty text.
    std::optional<std::string> output = run.directory.read_file(kOutputName);
    const int exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (exit_status != 0) {
        const std::string reason = nec2c_reason(process.console(), output.value_or(std::string()));
        return failure(Nec2cStatus::failed, nec2c_status_error(exit_status, reason));
    }
    // Status 0 alone is not success: without an output file there is nothing to hand on.
    if (!output) return failure(Nec2cStatus::failed, nec2c_no_output_error());
    Nec2cResult result;
    result.status = Nec2cStatus::ok;
    result.output = std::move(*output);
    return result;
}

// Rounds up, so that poll() does not wake a fraction early and spin: 1.2 ms gives 2. The cap keeps
// the value within an int and costs only an extra turn of the loop: 90 s is waited as 60,000 ms,
// then the rest.
int milliseconds_until(Clock::time_point when, Clock::time_point now) {
    if (when <= now) return 0;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(when - now).count();
    return static_cast<int>(std::min<long long>(wait, 60'000));
}

// hardware_concurrency() may return 0 when it cannot tell, hence the floor of one. The count never
// exceeds the decks: 8 cores and 3 decks give 3. With no decks it would be 0, but run_nec2c has
// returned by then.
unsigned parallel_runs(const RunOptions& options, std::size_t decks) {
    unsigned parallel = options.parallel != 0 ? options.parallel : std::thread::hardware_concurrency();
    parallel = std::max(parallel, 1U);
    return static_cast<unsigned>(std::min<std::size_t>(parallel, decks));
}

}  // namespace

// One thread does it all: each turn of the loop fills the free places, sleeps in poll(), then
// reads, reaps or kills. Results have their places from the start, so the order of the ends does
// not matter.
std::vector<Nec2cResult> run_nec2c(const std::vector<std::string>& decks, const RunOptions& options) {
    std::vector<Nec2cResult> results(decks.size());
    if (decks.empty()) return results;

    std::string program = options.program;
    if (program.empty()) {
        const Nec2cLocation location = locate_nec2c();
        if (!location.found) {
            const std::string message = nec2c_missing_message(location);
            // Each deck gets the same message, so the caller still finds one result per deck.
            for (Nec2cResult& result : results) result = failure(Nec2cStatus::not_found, message);
            return results;
        }
        program = location.program;
    }
    const std::string root = options.temporary_root.empty() ? default_temporary_root() : options.temporary_root;
    const unsigned parallel = parallel_runs(options, decks.size());

    // Declared ahead of `runs`, so if an exception leaves this function the runs are stopped and
    // their directories removed while the watch still exists.
    EndingSignalWatch signals;
    ProgressLine progress(options.progress_fd, decks.size(), Clock::now());
    std::vector<std::unique_ptr<Run>> runs;
    std::size_t next = 0;
    std::size_t done = 0;
    std::vector<pollfd> watched;

    while (next < decks.size() || !runs.empty()) {
        while (runs.size() < parallel && next < decks.size()) {
            auto started = start_run(next, decks[next], program, options, root);
            if (auto* run = std::get_if<std::unique_ptr<Run>>(&started)) {
                runs.push_back(std::move(*run));
            } else {
                // A deck that could not be started counts as done and takes no place, so the inner
                // loop goes straight on to the next one.
                results[next] = std::move(std::get<Nec2cResult>(started));
                ++done;
            }
            ++next;
        }

        // What to wait for: a signal, output, an end, a time limit, the
        // moment the progress line first shows.
        Clock::time_point now = Clock::now();
        // Built anew each turn, as runs come and go. Which descriptor woke poll() is not looked
        // at: every run is checked afterwards, which works because read_output() and reap() return
        // at once when there is nothing new.
        watched.assign(1, pollfd{signals.wake_fd(), POLLIN, 0});
        std::optional<Clock::time_point> wake = progress.first_due();
        for (const auto& run : runs) {
            // read_output() closes the pipe at its end and the descriptor becomes -1. A pipe at
            // its end left in the list would wake poll() again and again.
            if (run->process->output_fd() >= 0) watched.push_back(pollfd{run->process->output_fd(), POLLIN, 0});
            if (run->process->end_fd() >= 0) {
                watched.push_back(pollfd{run->process->end_fd(), POLLIN, 0});
            } else {
                wake = std::min(wake.value_or(Clock::time_point::max()), now + kReapInterval);
            }
            // A killed run's deadline has passed; counting it still would make the timeout 0 and
            // keep the loop spinning until the run is reaped.
            if (!run->timed_out) wake = std::min(wake.value_or(Clock::time_point::max()), run->deadline);
        }
        // With no run under way, because the starts failed, poll() only looks for a signal and
        // does not wait. Without any moment to wake at, -1 waits until a descriptor is ready.
        const int timeout = runs.empty() ? 0 : wake ? milliseconds_until(*wake, now) : -1;
        if (poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "cannot wait for nec2c");
        }

        // The order matters: end_by ends the program by the signal, and no destructor runs after
        // that, so the runs must be cleared before it.
        if (const int signal_number = signals.signal_seen()) {
            runs.clear();  // kills, reaps and removes the directories
            progress.erase();
            signals.restore();
            EndingSignalWatch::end_by(signal_number);
        }

        now = Clock::now();
        for (auto run = runs.begin(); run != runs.end();) {
            Nec2cProcess& process = *(*run)->process;
            // Emptying the pipe each turn keeps nec2c from blocking on a full one and so never
            // ending.
            process.read_output();
            // Asked before the deadline is checked, so a run that has ended by itself counts as
            // finished even if its limit has just passed.
            if (process.reap()) {
                results[(*run)->deck] = finished(**run, options);
                // Destroys the run and with it the directory, so finished() must have read the
                // output file before this.
                run = runs.erase(run);
                ++done;
                continue;
            }
            if (!(*run)->timed_out && now >= (*run)->deadline) {
                (*run)->timed_out = true;
                // Only sends the kill; a later turn reaps the run and records its result.
                process.kill_group();
            }
            ++run;
        }
        progress.update(done, now);
    }

    progress.erase();
    // Covers a signal that came after the last check in the loop. No runs are left to clear by
    // now.
    if (const int signal_number = signals.restore()) EndingSignalWatch::end_by(signal_number);
    return results;
}
