// Writing a file whole: a temporary file beside it, renamed into place.
#include "shell/modelling/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

std::string reason(int error) { return std::strerror(error); }

// The folder a path's file is in, for its directory entry's flush.
std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path names: itself, or what its symbolic link leads to, so
// that the link stays a link. Empty with `error` set when it cannot be
// followed.
std::string target_of(const std::string& path, std::string& error) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) {
        error = reason(errno);
        return {};
    }
    return resolved.get();
}

// Creates a new file beside the target, with a name no other file has.
int create_beside(const std::string& target, std::string& temporary, std::string& error) {
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temporary = target + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
        const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (descriptor >= 0) return descriptor;
        if (errno != EEXIST) break;
    }
    error = reason(errno);
    return -1;
}

bool write_all(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string write_whole_file(const std::string& path, std::string_view contents) {
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) return reason(EISDIR);
        if (!S_ISREG(existing.st_mode)) return "not a regular file";
    } else if (errno != ENOENT) {
        return reason(errno);
    }
    std::string error;
    const std::string target = target_of(path, error);
    if (target.empty()) return error;

    std::string temporary;
    const int descriptor = create_beside(target, temporary, error);
    if (descriptor < 0) return error;
    const bool written = write_all(descriptor, contents) && fsync(descriptor) == 0;
    const int write_error = errno;
    if (close(descriptor) != 0 && written) {
        const int close_error = errno;
        unlink(temporary.c_str());
        return reason(close_error);
    }
    if (!written) {
        unlink(temporary.c_str());
        return reason(write_error);
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        const int rename_error = errno;
        unlink(temporary.c_str());
        return reason(rename_error);
    }
    // The new name on the disk too; a folder that cannot be flushed leaves
    // the file written all the same.
    const int folder = open(folder_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return {};
}
