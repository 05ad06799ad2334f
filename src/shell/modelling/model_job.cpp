// The model's thread and its two descriptors.
#include "shell/modelling/model_job.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <system_error>
#include <utility>

namespace {

// Runs one model on its own thread and ties it to the owner by two pipes: one carries the request
// to stop, the other the news that the run has ended. Both are made before the thread starts and
// closed only after it is joined, so the thread never uses a closed descriptor.
void make_pipe(int& read_end, int& write_end) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    read_end = ends[0];
    write_end = ends[1];
}

void close_fd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

// Tries again when a signal interrupts the write, so that the wake-up is not lost.
void signal_fd(int fd) {
    const char byte = 1;
    while (write(fd, &byte, 1) < 0 && errno == EINTR) {
    }
}

}  // namespace

ModelJob::ModelJob(AntennaModel model, ModelSettings settings, ModelEngineFactory engine) {
    make_pipe(cancel_read_, cancel_write_);
    try {
        make_pipe(done_read_, done_write_);
    } catch (...) {
        close_fd(cancel_read_);
        close_fd(cancel_write_);
        throw;
    }
    thread_ = std::thread([this, model = std::move(model), settings = std::move(settings),
                           engine = std::move(engine)] { run(model, settings, engine); });
}

ModelJob::~ModelJob() {
    cancel();
    close_fd(cancel_read_);
    close_fd(cancel_write_);
    close_fd(done_read_);
    close_fd(done_write_);
}

// The join makes a second call return at once, so the destructor may follow an explicit cancel.
void ModelJob::cancel() {
    if (!thread_.joinable()) return;
    signal_fd(cancel_write_);
    thread_.join();
}

void ModelJob::run(const AntennaModel& model, const ModelSettings& settings, const ModelEngineFactory& engine) {
    try {
        const std::unique_ptr<NecEngine> runs = engine(cancel_read_);
        outcome_ = model_antenna(model, settings, true, *runs);
    } catch (const std::exception& problem) {
        // A cancel ends here too; its outcome is never read.
        outcome_ = ModelOutcome{std::nullopt, std::string("the NEC-2 model cannot be made: ") + problem.what()};
    }
    // The outcome is stored before the flag and the byte, so whoever sees either can read it.
    done_.store(true);
    signal_fd(done_write_);
}
