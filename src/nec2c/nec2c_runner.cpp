// The nec2c runs of a session: its private directory, made at the first run
// and removed at its end; the waiting loop, starting runs as others end,
// polling their output, their ends, their time limits and the ending
// signals, and turning each run's end into its result.
#include "nec2c/nec2c_runner.h"

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <variant>

#include "model/arguments.h"
#include "nec2c/nec2c_failure.h"
#include "nec2c/nec2c_process.h"
#include "nec2c/run_orphans.h"
#include "nec2c/run_progress.h"
#include "nec2c/temporary_directory.h"
#include "system/signal_watch.h"

namespace {

using Clock = std::chrono::steady_clock;

// The names of a run's files where they are files in the directory (see
// RunOptions::transport). nec2c refuses long file names, so it is given
// short ones and started in the directory; each run's are its own.
std::string deck_name(std::size_t run) { return "deck" + std::to_string(run) + ".nec"; }
std::string output_name(std::size_t run) { return "deck" + std::to_string(run) + ".out"; }

// How often a run is checked for its end where the system has no pidfds.
constexpr std::chrono::milliseconds kReapInterval{50};

Nec2cResult failure(Nec2cStatus status, std::string error) {
    Nec2cResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

// Whether a run can be given its deck and its output file as descriptors:
// the system names each open descriptor under /dev/fd.
bool dev_fd_names_descriptors() {
    struct stat status {};
    return stat("/dev/fd/.", &status) == 0 && S_ISDIR(status.st_mode);
}

// One run under way.
struct Run {
    std::size_t deck = 0;
    Clock::time_point deadline;
    bool timed_out = false;
    // Its files in the directory, when it has them.
    std::optional<std::size_t> files;
    std::unique_ptr<Nec2cProcess> process;
};

// Whether the descriptor is readable (or closed at the other end) now.
bool readable(int fd) {
    pollfd ready{fd, POLLIN, 0};
    return poll(&ready, 1, 0) > 0 && (ready.revents & (POLLIN | POLLHUP)) != 0;
}

int milliseconds_until(Clock::time_point when, Clock::time_point now) {
    if (when <= now) return 0;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(when - now).count();
    return static_cast<int>(std::min<long long>(wait, 60'000));
}

}  // namespace

struct Nec2cSession::Private {
    RunOptions options;
    // Why nothing can run, when no nec2c was found.
    std::string missing;
    // Whether decks go through pipes and outputs into in-memory files
    // rather than files in the directory.
    bool in_memory = false;
    // How many runs have had files in the directory.
    std::size_t file_runs = 0;
    // Made at the first run.
    std::optional<TemporaryDirectory> directory;
    // Installed at the first run, for as long as the session lasts.
    std::optional<SignalWatch> signals;
    std::optional<RunOrphans> orphans;

    // With `alone`, the run is the only one under way.
    std::variant<std::unique_ptr<Run>, Nec2cResult> start_run(std::size_t deck, const std::string& text, bool alone);
    Nec2cResult finished(Run& run);
};

Nec2cSession::Nec2cSession(const RunOptions& options) : private_(std::make_unique<Private>()) {
    RunOptions& held = private_->options;
    held = options;
    if (held.program.empty()) {
        const Nec2cLocation location = locate_nec2c();
        if (location.found) {
            held.program = location.program;
        } else {
            private_->missing = nec2c_missing_message(location);
        }
    }
    if (held.temporary_root.empty()) held.temporary_root = default_temporary_root();
    private_->in_memory = held.transport == RunTransport::automatic && dev_fd_names_descriptors();
}

Nec2cSession::~Nec2cSession() {
    // The directory goes before the handlers do: a signal that came after
    // the last run still finds nothing left behind.
    private_->orphans.reset();
    private_->directory.reset();
    if (private_->signals) {
        if (const int signal_number = private_->signals->restore()) SignalWatch::end_by(signal_number);
    }
}

std::variant<std::unique_ptr<Run>, Nec2cResult> Nec2cSession::Private::start_run(std::size_t deck,
                                                                                  const std::string& text,
                                                                                  bool alone) {
    int error = 0;
    if (!directory) {
        if (std::optional<TemporaryDirectory> made = TemporaryDirectory::make(options.temporary_root, error)) {
            directory.emplace(std::move(*made));
        } else {
            return failure(Nec2cStatus::failed,
                           nec2c_system_error("make a temporary directory in " + quoted(options.temporary_root), error));
        }
    }
    auto run = std::make_unique<Run>();
    run->deck = deck;
    std::vector<std::string> arguments;
    if (in_memory) {
        arguments = {"-i", kDeckPipeName, "-o", kOutputFileName};
        run->process = Nec2cProcess::start(options.program, arguments, directory->path(), &text, alone, error);
        // Without in-memory files, no run can have them.
        if (error == ENOTSUP) in_memory = false;
    }
    if (!in_memory || error == EMSGSIZE) {
        // A deck too big for a pipe goes as a file, with its output.
        const std::size_t files = ++file_runs;
        if ((error = directory->write_file(deck_name(files), text)) != 0) {
            return failure(Nec2cStatus::failed, nec2c_system_error("write the deck in " + quoted(directory->path()), error));
        }
        run->files = files;
        arguments = {"-i", deck_name(files), "-o", output_name(files)};
        run->process = Nec2cProcess::start(options.program, arguments, directory->path(), nullptr, alone, error);
    }
    if (!run->process) {
        const Nec2cStatus status = error == ENOENT ? Nec2cStatus::not_found : Nec2cStatus::failed;
        return failure(status, nec2c_system_error("run " + quoted(options.program), error));
    }
    run->deadline = Clock::now() + options.time_limit;
    return run;
}

Nec2cResult Nec2cSession::Private::finished(Run& run) {
    Nec2cProcess& process = *run.process;
    std::optional<RunOutput> output;
    if (run.files) {
        if (std::optional<std::string> text = directory->read_file(output_name(*run.files), kOutputFileLimit + 1)) {
            output.emplace(std::move(*text));
        }
        directory->remove_file(deck_name(*run.files));
        directory->remove_file(output_name(*run.files));
    } else if (!process.output().empty()) {
        output = std::move(process.output());
    }
    const int status = process.wait_status();
    // Past the limit, the system refused its writes (with SIGXFSZ, which
    // ends nec2c): that is the reason, whatever followed.
    if ((output && output->text().size() > kOutputFileLimit) || (WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ)) {
        return failure(Nec2cStatus::failed, nec2c_output_limit_error(kOutputFileLimit));
    }
    if (run.timed_out) return failure(Nec2cStatus::timed_out, nec2c_timeout_error(options.time_limit));
    if (WIFSIGNALED(status)) return failure(Nec2cStatus::failed, nec2c_signal_error(WTERMSIG(status)));
    const int exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (exit_status != 0) {
        const std::string reason = nec2c_reason(process.console(), output ? output->text() : std::string_view());
        return failure(Nec2cStatus::failed, nec2c_status_error(exit_status, reason));
    }
    if (!output) return failure(Nec2cStatus::failed, nec2c_no_output_error());
    Nec2cResult result;
    result.status = Nec2cStatus::ok;
    result.output = std::move(*output);
    return result;
}

std::vector<Nec2cResult> Nec2cSession::run(const std::vector<std::string>& decks) {
    std::vector<Nec2cResult> results(decks.size());
    if (decks.empty()) return results;
    const RunOptions& options = private_->options;
    if (!private_->missing.empty()) {
        for (Nec2cResult& result : results) result = failure(Nec2cStatus::not_found, private_->missing);
        return results;
    }
    // The cores are counted only when there is more than one deck to share.
    const unsigned parallel =
        decks.size() > 1 ? static_cast<unsigned>(std::min<std::size_t>(runs_at_once(options), decks.size())) : 1;

    const bool own_watch = options.cancel_fd < 0;
    if (!own_watch && readable(options.cancel_fd)) throw Nec2cCancelled();
    if (own_watch && !private_->signals) {
        // Every ending signal stops the runs; their ends are waited for
        // even when the program was started with SIGCHLD ignored.
        SignalWatch::Watched watched;
        watched.children_waited_for = true;
        private_->signals.emplace(watched);
        if (const int error = private_->signals->pipe_error()) {
            private_->signals.reset();
            throw std::system_error(error, std::generic_category(), "cannot make the signal pipe");
        }
    }
    if (!private_->orphans) private_->orphans.emplace();
    // The watch's wake, or the full-screen program's word to stop.
    const int wake_fd = own_watch ? private_->signals->wake_fd() : options.cancel_fd;
    ProgressLine progress(options.progress_fd, decks.size(), Clock::now());
    std::vector<std::unique_ptr<Run>> runs;
    std::size_t next = 0;
    std::size_t done = 0;
    std::vector<pollfd> watched;
    // The deck whose run failed first: it decides the batch.
    std::optional<std::size_t> failed;

    while (next < decks.size() || !runs.empty()) {
        while (runs.size() < parallel && next < decks.size()) {
            // Runs one at a time start where this program waits; side by side,
            // the system spreads them.
            auto started = private_->start_run(next, decks[next], parallel == 1);
            if (auto* run = std::get_if<std::unique_ptr<Run>>(&started)) {
                runs.push_back(std::move(*run));
            } else {
                results[next] = std::move(std::get<Nec2cResult>(started));
                if (!failed) failed = next;
                ++done;
            }
            ++next;
            if (failed) break;
        }
        if (failed) break;

        // What to wait for: a signal, printing, an end, a time limit, the
        // moment the progress line first shows. Not the output files: they
        // are taken at each run's end.
        Clock::time_point now = Clock::now();
        watched.assign(1, pollfd{wake_fd, POLLIN, 0});
        std::optional<Clock::time_point> wake = progress.first_due();
        for (const auto& run : runs) {
            if (run->process->console_fd() >= 0) watched.push_back(pollfd{run->process->console_fd(), POLLIN, 0});
            if (run->process->end_fd() >= 0) {
                watched.push_back(pollfd{run->process->end_fd(), POLLIN, 0});
            } else {
                wake = std::min(wake.value_or(Clock::time_point::max()), now + kReapInterval);
            }
            if (!run->timed_out) wake = std::min(wake.value_or(Clock::time_point::max()), run->deadline);
        }
        const int timeout = runs.empty() ? 0 : wake ? milliseconds_until(*wake, now) : -1;
        if (poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "cannot wait for nec2c");
        }

        if (!own_watch && (watched[0].revents & (POLLIN | POLLHUP)) != 0) {
            runs.clear();  // kills and reaps them
            RunOrphans::kill_all_but({});
            private_->directory.reset();
            progress.erase();
            throw Nec2cCancelled();
        }
        if (own_watch) {
            SignalWatch& signals = *private_->signals;
            signals.drain();
            if (const int signal_number = signals.ending_signal()) {
                runs.clear();  // kills and reaps them
                RunOrphans::kill_all_but({});
                private_->directory.reset();
                progress.erase();
                signals.restore();
                SignalWatch::end_by(signal_number);
            }
        }

        now = Clock::now();
        bool any_ended = false;
        for (auto run = runs.begin(); run != runs.end();) {
            Nec2cProcess& process = *(*run)->process;
            process.read_console();
            if (process.reap()) {
                Nec2cResult& result = results[(*run)->deck];
                result = private_->finished(**run);
                if (!result.ok() && !failed) failed = (*run)->deck;
                run = runs.erase(run);
                ++done;
                any_ended = true;
                continue;
            }
            if (!(*run)->timed_out && now >= (*run)->deadline) {
                (*run)->timed_out = true;
                process.kill_group();
            }
            ++run;
        }
        if (failed) break;
        if (any_ended) {
            std::vector<pid_t> under_way;
            for (const auto& run : runs) under_way.push_back(run->process->pid());
            RunOrphans::kill_all_but(under_way);
        }
        progress.update(done, now);
    }
    if (failed) {
        // The first failure decides the batch: the other runs are stopped at
        // once, and every deck left without its result is given that failure.
        std::vector<bool> has_result(decks.size(), false);
        for (std::size_t deck = 0; deck < next; ++deck) has_result[deck] = true;
        for (const auto& run : runs) has_result[run->deck] = false;
        runs.clear();  // kills and reaps them
        RunOrphans::kill_all_but({});
        for (std::size_t deck = 0; deck < decks.size(); ++deck) {
            if (!has_result[deck]) results[deck] = failure(results[*failed].status, results[*failed].error);
        }
    }
    return results;
}

unsigned runs_at_once(const RunOptions& options) {
    if (options.parallel != 0) return options.parallel;
    return std::max(1U, std::thread::hardware_concurrency());
}

std::vector<Nec2cResult> run_nec2c(const std::vector<std::string>& decks, const RunOptions& options) {
    if (decks.empty()) return {};
    Nec2cSession session(options);
    return session.run(decks);
}
