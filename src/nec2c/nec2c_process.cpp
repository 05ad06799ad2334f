// Starting, watching, stopping and reaping one nec2c process.
#include "nec2c/nec2c_process.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

namespace {

// A pidfd for the child, or -1 where the kernel has none.
int open_pidfd(pid_t pid) {
#ifdef SYS_pidfd_open
    const long fd = syscall(SYS_pidfd_open, pid, 0);
    return fd < 0 ? -1 : static_cast<int>(fd);
#else
    (void)pid;
    return -1;
#endif
}

// The lowest descriptor a run's pipe or file may have in this program:
// above the ones they are given in the run, so that no move in the run's
// start overwrites another before it is moved itself.
constexpr int kLowestPipeFd = kDeckPipeFd + 1;

// `fd`, or a close-on-exec copy of it at kLowestPipeFd or above when it is
// below (`fd` is then closed); -1 with errno set when it cannot be moved.
int moved_up(int fd) {
    if (fd >= kLowestPipeFd) return fd;
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, kLowestPipeFd);
    const int error = errno;
    close(fd);
    errno = error;
    return moved;
}

// A pipe, both ends close-on-exec and at kLowestPipeFd or above; closed
// when it goes unless released.
class Pipe {
public:
    Pipe() = default;
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        for (int& fd : fds_) {
            if (fd >= 0) close(fd);
        }
    }

    // 0, or the errno value of the failure.
    int open() {
        if (pipe2(fds_, O_CLOEXEC) != 0) {
            fds_[0] = fds_[1] = -1;
            return errno;
        }
        for (int& fd : fds_) {
            if ((fd = moved_up(fd)) < 0) return errno;
        }
        return 0;
    }
    int read_end() const { return fds_[0]; }
    int write_end() const { return fds_[1]; }
    int release_read_end() { return std::exchange(fds_[0], -1); }
    void close_write_end() {
        if (fds_[1] >= 0) close(fds_[1]);
        fds_[1] = -1;
    }

private:
    int fds_[2] = {-1, -1};
};

// An in-memory file for a run's output, close-on-exec and at kLowestPipeFd
// or above; closed when it goes unless released.
class MemoryFile {
public:
    MemoryFile() = default;
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() {
        if (fd_ >= 0) close(fd_);
    }

    // 0, ENOTSUP when the system makes none, or the errno value of the
    // failure.
    int open() {
        fd_ = memfd_create("nec2c-output", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        if (fd_ < 0) return errno == ENOSYS || errno == EINVAL || errno == EPERM ? ENOTSUP : errno;
        return (fd_ = moved_up(fd_)) < 0 ? errno : 0;
    }
    int fd() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_ = -1;
};

// 0, or the errno value of the failure.
int set_nonblocking(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 ? 0 : errno;
}

// Fills the pipe with the whole deck, without blocking; 0, EMSGSIZE when
// it does not fit, or the errno value of the failure.
int fill_deck_pipe(const Pipe& pipe, const std::string& deck) {
    if (const int error = set_nonblocking(pipe.write_end())) return error;
    std::string_view rest = deck;
    while (!rest.empty()) {
        const ssize_t written = write(pipe.write_end(), rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno == EAGAIN ? EMSGSIZE : errno;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// How much of the end of what a run prints is kept: its reason is in the
// last lines, and a run that floods its console costs no more than this.
constexpr std::size_t kConsoleTail = 16384;

// Reads what waits on `fd` into `text` without blocking, keeping at most
// the last kConsoleTail bytes; false once the pipe has reached its end (or
// failed) and is to be closed.
bool read_waiting(int fd, std::string& text) {
    char buffer[16384];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
            if (text.size() > kConsoleTail) text.erase(0, text.size() - kConsoleTail);
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }
}

// While it lives, this thread runs on the processor it is on alone; then
// on those it was allowed before, which a process it started meanwhile is
// given back too. Where the processors cannot be read or set, it does
// nothing: the placing only saves time.
class OnThisProcessor {
public:
    explicit OnThisProcessor(bool wanted) {
        if (!wanted || sched_getaffinity(0, sizeof allowed_, &allowed_) != 0) return;
        const int processor = sched_getcpu();
        if (processor < 0 || processor >= CPU_SETSIZE) return;
        cpu_set_t alone;
        CPU_ZERO(&alone);
        CPU_SET(processor, &alone);
        placed_ = sched_setaffinity(0, sizeof alone, &alone) == 0;
    }
    OnThisProcessor(const OnThisProcessor&) = delete;
    OnThisProcessor& operator=(const OnThisProcessor&) = delete;
    ~OnThisProcessor() {
        if (placed_) sched_setaffinity(0, sizeof allowed_, &allowed_);
    }

    // The started process may go anywhere this thread could.
    void free_started(pid_t pid) const {
        if (placed_) sched_setaffinity(pid, sizeof allowed_, &allowed_);
    }

private:
    cpu_set_t allowed_{};
    bool placed_ = false;
};

}  // namespace

std::unique_ptr<Nec2cProcess> Nec2cProcess::start(const std::string& program, const std::vector<std::string>& arguments,
                                                  const std::string& directory, const std::string* piped_deck,
                                                  bool start_here, int& error_number) {
    Pipe console;
    MemoryFile output;
    Pipe deck;
    if ((error_number = console.open()) != 0) return nullptr;
    if (piped_deck != nullptr) {
        if ((error_number = output.open()) != 0) return nullptr;
        if ((error_number = deck.open()) != 0) return nullptr;
        if ((error_number = fill_deck_pipe(deck, *piped_deck)) != 0) return nullptr;
        // The run reads the deck to its end: no writer is left.
        deck.close_write_end();
    }

    ChildStart child;
    child.program = program;
    child.argv.push_back(program);
    child.argv.insert(child.argv.end(), arguments.begin(), arguments.end());
    child.directory = directory;
    child.console_fd = console.write_end();
    child.output_fd = output.fd();
    child.deck_fd = deck.read_end();

    pid_t pid = -1;
    {
        // The system would start the run on an idle processor, waking it
        // first, and wake this program's again at the run's end. Started
        // while this thread may only run where it is, the run starts here,
        // where the program then only waits; then it is let go anywhere.
        const OnThisProcessor placing(start_here);
        pid = start_child(child, error_number);
        if (pid > 0) placing.free_started(pid);
    }
    if (pid <= 0) return nullptr;

    std::unique_ptr<Nec2cProcess> process(new Nec2cProcess);
    process->pid_ = pid;
    process->console_fd_ = console.release_read_end();
    set_nonblocking(process->console_fd_);
    process->output_file_fd_ = output.release();
    process->end_fd_ = open_pidfd(pid);
    return process;
}

Nec2cProcess::~Nec2cProcess() {
    if (!reaped_) {
        kill_group();
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    close_descriptors();
    if (end_fd_ >= 0) close(end_fd_);
}

void Nec2cProcess::read_console() {
    if (console_fd_ >= 0 && !read_waiting(console_fd_, console_)) {
        close(console_fd_);
        console_fd_ = -1;
    }
}

bool Nec2cProcess::reap() {
    if (reaped_) return true;
    // Seen ended but left unreaped, its process id still names the group:
    // whatever it started is killed before the id can be reused.
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0) {
        return false;
    }
    kill_group();
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0) {
        if (errno != EINTR) break;
    }
    reaped_ = true;
    wait_status_ = status;
    read_console();
    if (output_file_fd_ >= 0) output_ = RunOutput::of_open_file(output_file_fd_, kOutputFileLimit + 1);
    close_descriptors();
    return true;
}

void Nec2cProcess::kill_group() const {
    if (pid_ > 0) kill(-pid_, SIGKILL);
}

void Nec2cProcess::close_descriptors() {
    for (int* fd : {&console_fd_, &output_file_fd_}) {
        if (*fd >= 0) close(*fd);
        *fd = -1;
    }
}
