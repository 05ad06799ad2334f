// Holding a file descriptor's output in an unlinked temporary file.
#include "console/terminal/held_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

HeldOutput::HeldOutput(int fd) : fd_(fd) {
    // Text still in stdio buffers belongs to the old target, so it must leave before the
    // descriptor is switched.
    std::fflush(nullptr);
    const char* directory = std::getenv("TMPDIR");
    std::string pattern = std::string(directory && *directory ? directory : "/tmp") + "/antenna-calc-XXXXXX";
    held_fd_ = mkostemp(pattern.data(), O_CLOEXEC);
    if (held_fd_ < 0) return;
    // The open descriptors keep the nameless file alive; its space is freed when the last one
    // closes, even after a crash.
    unlink(pattern.c_str());
    saved_fd_ = fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (saved_fd_ < 0 || dup2(held_fd_, fd_) < 0) {
        if (saved_fd_ >= 0) close(saved_fd_);
        close(held_fd_);
        saved_fd_ = held_fd_ = -1;
    }
}

HeldOutput::~HeldOutput() {
    const std::string rest = release();
    if (!rest.empty()) {
        [[maybe_unused]] ssize_t written = write(fd_, rest.data(), rest.size());
    }
}

std::string HeldOutput::release() {
    if (saved_fd_ < 0) return {};
    // Flushed while fd_ still points at the file, so buffered text is part of what is returned.
    std::fflush(nullptr);
    dup2(saved_fd_, fd_);
    close(saved_fd_);
    saved_fd_ = -1;
    std::string held;
    char buffer[4096];
    // dup2 made fd_ share this descriptor's file offset, which writing has moved forward; without
    // the rewind the held text would be missed.
    lseek(held_fd_, 0, SEEK_SET);
    for (;;) {
        const ssize_t got = read(held_fd_, buffer, sizeof buffer);
        if (got <= 0) break;
        held.append(buffer, static_cast<std::size_t>(got));
    }
    close(held_fd_);
    held_fd_ = -1;
    return held;
}
