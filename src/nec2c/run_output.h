// A run's output file as the program reads it: the bytes of the in-memory
// file nec2c wrote, copied out once the run has ended and the file sealed
// against growing, shrinking and writing, or text read from a file. The
// program keeps a copy, never a mapping: nothing done to the file later (a
// leftover process of the run may still hold it, even mapped for writing)
// can change the text or end this program with SIGBUS; the seals keep such
// a process from writing to it or growing it past what was taken.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

class RunOutput {
public:
    RunOutput() = default;
    // Text read from a file.
    explicit RunOutput(std::string text) : text_(std::move(text)) {}

    // The open file `fd` as its size stands now, at most its first `most`
    // bytes, from its start whatever its offset: sealed where it can be,
    // then copied; empty when it cannot be read. `fd` may be closed
    // afterwards.
    static RunOutput of_open_file(int fd, std::size_t most);

    RunOutput(RunOutput&& other) noexcept : text_(std::exchange(other.text_, std::string())) {}
    RunOutput& operator=(RunOutput&& other) noexcept {
        if (this != &other) text_ = std::exchange(other.text_, std::string());
        return *this;
    }
    RunOutput(const RunOutput&) = delete;
    RunOutput& operator=(const RunOutput&) = delete;
    ~RunOutput() = default;

    std::string_view text() const { return text_; }
    bool empty() const { return text_.empty(); }

    friend bool operator==(const RunOutput& output, std::string_view text) { return output.text() == text; }

private:
    std::string text_;
};
