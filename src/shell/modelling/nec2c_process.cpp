// Starting, watching, stopping and reaping one nec2c process.
#include "shell/modelling/nec2c_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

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

// The spawn settings: a process group of its own (so that killing the
// group reaches whatever it starts, and a Ctrl-C at the terminal goes to
// this program alone, which then stops it), no blocked signals, and the
// signals it may have inherited as ignored or handled back at their default.
class SpawnSettings {
public:
    SpawnSettings() {
        posix_spawnattr_init(&attributes_);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        posix_spawnattr_setpgroup(&attributes_, 0);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes_, &none);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal_number :
             {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGCHLD, SIGALRM, SIGUSR1, SIGUSR2}) {
            sigaddset(&defaults, signal_number);
        }
        posix_spawnattr_setsigdefault(&attributes_, &defaults);
        posix_spawn_file_actions_init(&actions_);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;
    ~SpawnSettings() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }

    // 0, or the errno value of the failure.
    int set_files(const std::string& directory, int output_write_fd) {
        if (int error = posix_spawn_file_actions_addchdir_np(&actions_, directory.c_str())) return error;
        if (int error = posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0)) {
            return error;
        }
        if (int error = posix_spawn_file_actions_adddup2(&actions_, output_write_fd, STDOUT_FILENO)) return error;
        if (int error = posix_spawn_file_actions_adddup2(&actions_, output_write_fd, STDERR_FILENO)) return error;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        // Nothing else the program has open (the terminal, another run's
        // pipe, a descriptor opened without close-on-exec) goes with it.
        return posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
#else
        return 0;
#endif
    }

    const posix_spawnattr_t* attributes() const { return &attributes_; }
    const posix_spawn_file_actions_t* actions() const { return &actions_; }

private:
    posix_spawnattr_t attributes_;
    posix_spawn_file_actions_t actions_;
};

}  // namespace

std::unique_ptr<Nec2cProcess> Nec2cProcess::start(const std::string& program, const std::vector<std::string>& arguments,
                                                  const std::string& directory, int& error_number) {
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) {
        error_number = errno;
        return nullptr;
    }
    fcntl(pipe_fds[0], F_SETFL, fcntl(pipe_fds[0], F_GETFL) | O_NONBLOCK);

    SpawnSettings settings;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = -1;
    int error = settings.set_files(directory, pipe_fds[1]);
    if (error == 0) {
        error = posix_spawn(&pid, program.c_str(), settings.actions(), settings.attributes(), argv.data(), environ);
    }
    close(pipe_fds[1]);
    if (error != 0) {
        close(pipe_fds[0]);
        error_number = error;
        return nullptr;
    }

    std::unique_ptr<Nec2cProcess> process(new Nec2cProcess);
    process->pid_ = pid;
    process->output_fd_ = pipe_fds[0];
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
    close_output();
    if (end_fd_ >= 0) close(end_fd_);
}

void Nec2cProcess::read_output() {
    char buffer[16384];
    while (output_fd_ >= 0) {
        const ssize_t got = read(output_fd_, buffer, sizeof buffer);
        if (got > 0) {
            console_.append(buffer, static_cast<std::size_t>(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        } else {
            close_output();
        }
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
    read_output();
    close_output();
    return true;
}

void Nec2cProcess::kill_group() const {
    if (pid_ > 0) kill(-pid_, SIGKILL);
}

void Nec2cProcess::close_output() {
    if (output_fd_ >= 0) close(output_fd_);
    output_fd_ = -1;
}
