// A run's output file as the program reads it: the in-memory file nec2c
// wrote, sealed against any change and then mapped read-only where it lies
// (its pages are not copied, and no fresh memory is filled for them), or
// text read from a file. A file is mapped only once sealed: a mapped file
// that something shrinks would end this program with SIGBUS.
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
    // bytes: sealed (no shrinking, growing or writing) and mapped, or read
    // when it cannot be sealed or mapped; empty when it can be neither.
    // `fd` may be closed afterwards: the mapping keeps the file.
    static RunOutput of_open_file(int fd, std::size_t most);

    RunOutput(RunOutput&& other) noexcept { *this = std::move(other); }
    RunOutput& operator=(RunOutput&& other) noexcept;
    RunOutput(const RunOutput&) = delete;
    RunOutput& operator=(const RunOutput&) = delete;
    ~RunOutput() { unmap(); }

    std::string_view text() const { return mapped_ != nullptr ? std::string_view(mapped_, mapped_size_) : text_; }
    bool empty() const { return text().empty(); }

    friend bool operator==(const RunOutput& output, std::string_view text) { return output.text() == text; }

private:
    void unmap();

    std::string text_;
    const char* mapped_ = nullptr;
    std::size_t mapped_size_ = 0;
};
