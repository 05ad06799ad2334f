// Deciding on, writing and erasing the progress line of the nec2c runs.
#include "nec2c/run_progress.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

bool progress_line_due(bool on_terminal, std::chrono::steady_clock::duration elapsed) {
    return on_terminal && elapsed > kProgressDelay;
}

std::string progress_text(std::size_t done, std::size_t total) {
    return "modelling with nec2c: " + std::to_string(done) + " of " + std::to_string(total) +
           (total == 1 ? " run" : " runs");
}

// With fd -1 the isatty call is skipped and the line counts as off a terminal, so nothing is ever
// written.
ProgressLine::ProgressLine(int fd, std::size_t total, std::chrono::steady_clock::time_point start)
    : fd_(fd), on_terminal_(fd >= 0 && isatty(fd) == 1), total_(total), start_(start) {}

void ProgressLine::update(std::size_t done, std::chrono::steady_clock::time_point now) {
    // An empty shown_done_ equals no count, so even 0 can be the first one shown. The full count
    // is not drawn: of 21 runs, the last line says 20.
    if (shown_done_ == done || done >= total_) return;
    // The delay holds back only the first showing; once the line is up, each new count is written
    // at once.
    if (!shown_done_ && !progress_line_due(on_terminal_, now - start_)) return;
    const std::string text = progress_text(done, total_);
    std::string line = "\r" + text;
    // A shorter line than the one shown leaves no characters of it behind.
    if (text.size() < shown_length_) line.append(shown_length_ - text.size(), ' ');
    put(line);
    // The widest text so far is kept, so that erase() blanks every column used.
    shown_length_ = std::max(shown_length_, text.size());
    shown_done_ = done;
}

std::optional<std::chrono::steady_clock::time_point> ProgressLine::first_due() const {
    if (shown_done_ || !on_terminal_) return std::nullopt;
    // progress_line_due asks for more than the delay, so waking at exactly 500 ms would show
    // nothing; 501 ms does.
    return start_ + kProgressDelay + std::chrono::milliseconds(1);
}

void ProgressLine::erase() {
    if (!shown_done_) return;
    put("\r" + std::string(shown_length_, ' ') + "\r");
    shown_done_.reset();
    shown_length_ = 0;
}

void ProgressLine::put(const std::string& text) const {
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t written = write(fd_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        // A failed write drops the rest of the line silently, and the runs go on.
        if (written <= 0) return;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}
