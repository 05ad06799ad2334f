// A private directory for nec2c runs: made with mkdtemp (mode 0700)
// under the root chosen below, named antenna-calc-nec.XXXXXX, and removed with
// everything in it when the object goes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// How the directories' names begin, so that a leftover one is recognised.
inline constexpr std::string_view kTemporaryDirectoryPrefix = "antenna-calc-nec.";

// Where the runs' directories go: $TMPDIR when the user names one; else in
// memory, where the runs' files (a deck and its output, written, read once
// and removed) never reach a disk: the user's runtime directory
// ($XDG_RUNTIME_DIR), else /dev/shm; /tmp when neither can be used.
std::string choose_temporary_root(const char* tmpdir, const char* runtime_dir, bool shm_writable);
std::string default_temporary_root();

// The open file `fd` as its size stands now, at most its first `most`
// bytes (read from its start, whatever its offset), or nullopt when it
// cannot be read. Read, never mapped: something else may shrink it.
std::optional<std::string> read_open_file(int fd, std::size_t most);

class TemporaryDirectory {
public:
    // Makes the directory under `root`; nullopt with `error_number` set
    // (an errno value) when it cannot.
    static std::optional<TemporaryDirectory> make(const std::string& root, int& error_number);

    TemporaryDirectory(TemporaryDirectory&& other) noexcept;
    TemporaryDirectory& operator=(TemporaryDirectory&&) = delete;
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& path() const { return path_; }

    // Writes `text` to the file `name` in the directory; 0, or the errno
    // value of the failure.
    int write_file(std::string_view name, std::string_view text) const;

    // The file `name` in the directory, at most its first `most` bytes, or
    // nullopt when it cannot be read.
    std::optional<std::string> read_file(std::string_view name, std::size_t most) const;

    // Removes the file `name` from the directory, if it is there.
    void remove_file(std::string_view name) const;

private:
    explicit TemporaryDirectory(std::string path) : path_(std::move(path)) {}
    std::string path_;
};
