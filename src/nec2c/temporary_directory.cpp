// Making, filling, reading and removing a run's private directory.
#include "nec2c/temporary_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

// A variable set to nothing counts as unset. TMPDIR is taken without a check, so an unusable one
// fails later in make() instead of falling back to another root; the runtime directory must be
// writable and searchable to be chosen.
std::string choose_temporary_root(const char* tmpdir, const char* runtime_dir, bool shm_writable) {
    if (tmpdir != nullptr && *tmpdir != '\0') return tmpdir;
    if (runtime_dir != nullptr && *runtime_dir != '\0' && access(runtime_dir, W_OK | X_OK) == 0) return runtime_dir;
    return shm_writable ? "/dev/shm" : "/tmp";
}

std::string default_temporary_root() {
    return choose_temporary_root(std::getenv("TMPDIR"), std::getenv("XDG_RUNTIME_DIR"),
                                 access("/dev/shm", W_OK | X_OK) == 0);
}

std::optional<std::string> read_open_file(int fd, std::size_t most) {
    struct stat status {};
    if (fstat(fd, &status) != 0) return std::nullopt;
    // A negative size is raised to 0 before the cast, which would otherwise turn it into a huge
    // count. With a size of 5000 and `most` 4096, 4096 bytes are asked for.
    std::string text(std::min(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)), most), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        // pread takes its own position, so the descriptor's offset is neither used nor moved.
        const ssize_t read_now = pread(fd, text.data() + got, text.size() - got, static_cast<off_t>(got));
        if (read_now < 0 && errno == EINTR) continue;
        if (read_now < 0) return std::nullopt;
        // The file shrank after fstat; the text is then cut to what was read.
        if (read_now == 0) break;
        got += static_cast<std::size_t>(read_now);
    }
    text.resize(got);
    return text;
}

std::optional<TemporaryDirectory> TemporaryDirectory::make(const std::string& root, int& error_number) {
    std::string pattern = root;
    if (!pattern.ends_with('/')) pattern += '/';
    pattern += kTemporaryDirectoryPrefix;
    pattern += "XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer ending in a null
    // byte.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        error_number = errno;
        return std::nullopt;
    }
    return TemporaryDirectory(name.data());
}

TemporaryDirectory::TemporaryDirectory(TemporaryDirectory&& other) noexcept : path_(std::move(other.path_)) {
    // An empty path means nothing is owned. A moved-from string may still hold its text, and the
    // old object's destructor would then remove the directory the new one owns.
    other.path_.clear();
}

TemporaryDirectory::~TemporaryDirectory() {
    if (path_.empty()) return;
    // Empty, as the runs leave it, it goes at once; else with what is in it.
    if (rmdir(path_.c_str()) == 0) return;
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

int TemporaryDirectory::write_file(std::string_view name, std::string_view text) const {
    const std::string file = path_ + "/" + std::string(name);
    // O_EXCL makes a name already there fail with EEXIST instead of being overwritten.
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            // Saved first, since close may change errno. What was written so far stays in the
            // file.
            const int error = errno;
            close(fd);
            return error;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    // Some file systems report a failed write only at close, so its result counts too.
    return close(fd) == 0 ? 0 : errno;
}

std::optional<std::string> TemporaryDirectory::read_file(std::string_view name, std::size_t most) const {
    const std::string file = path_ + "/" + std::string(name);
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> text = read_open_file(fd, most);
    close(fd);
    return text;
}

void TemporaryDirectory::remove_file(std::string_view name) const {
    const std::string file = path_ + "/" + std::string(name);
    unlink(file.c_str());
}
