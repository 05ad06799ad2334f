// Holds what is written to a file descriptor (standard error) in a temporary
// file while curses owns the terminal, so that no library message garbles
// the screen, and hands it back afterwards.
#pragma once

#include <string>

class HeldOutput {
public:
    // Starts holding `fd`. When no temporary file can be had, nothing is
    // held and the output goes where it went before.
    explicit HeldOutput(int fd);
    ~HeldOutput();
    HeldOutput(const HeldOutput&) = delete;
    HeldOutput& operator=(const HeldOutput&) = delete;

    bool holding() const { return saved_fd_ >= 0; }
    // For the crash handler, which hands the output back without help.
    int held_fd() const { return held_fd_; }
    int saved_fd() const { return saved_fd_; }

    // Puts `fd` back where it pointed before and returns what was written
    // to it meanwhile. Later calls return the empty text.
    std::string release();

private:
    int fd_;
    int saved_fd_ = -1;  // the original target of fd_
    int held_fd_ = -1;   // the temporary file
};
