// The progress line of the nec2c runs on standard error: "modelling with
// nec2c: 3 of 21 runs", shown once the runs have taken longer than half a
// second and standard error is a terminal, rewritten in place with a
// carriage return as runs end, and blanked out when they are done so that
// nothing of it stays on the screen.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

// How long the runs go before the line appears.
inline constexpr std::chrono::milliseconds kProgressDelay{500};

// Whether the line is to be shown: on a terminal, after kProgressDelay.
bool progress_line_due(bool on_terminal, std::chrono::steady_clock::duration elapsed);

// "modelling with nec2c: 3 of 21 runs" (of "1 run" when there is one).
std::string progress_text(std::size_t done, std::size_t total);

// The line on one file descriptor (standard error, or -1 for none).
class ProgressLine {
public:
    ProgressLine(int fd, std::size_t total, std::chrono::steady_clock::time_point start);
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    ~ProgressLine() { erase(); }

    // Shows the line with `done` runs ended, when it is due and says
    // something new.
    void update(std::size_t done, std::chrono::steady_clock::time_point now);

    // When the line first becomes due, while it is not yet shown and could
    // be: the waiting loop wakes then to show it.
    std::optional<std::chrono::steady_clock::time_point> first_due() const;

    // Blanks the line out and puts the cursor back where it started.
    void erase();

private:
    void put(const std::string& text) const;

    int fd_;
    bool on_terminal_;
    std::size_t total_;
    std::chrono::steady_clock::time_point start_;
    std::size_t shown_length_ = 0;
    std::optional<std::size_t> shown_done_;
};
