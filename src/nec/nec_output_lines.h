// Reading nec2c's output line by line: walking or splitting the text into
// lines, and taking the numbers of a table row in turn.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Gives the lines of a text one at a time, without their line ends (LF or
// CR LF); a text that ends in a line end has no empty line after it. A copy
// keeps its place, so a reader can look ahead and come back.
class NecLineWalker {
public:
    explicit NecLineWalker(std::string_view text) : rest_(text) {}
    bool done() const { return rest_.empty(); }
    // The next line; only while not done(). Inline, and always, as the
    // reader's loop runs it for every line; an empty line (a third of
    // nec2c's) needs no search.
    [[gnu::always_inline]] std::string_view next() {
        if (rest_.front() == '\n') {
            const std::string_view empty = rest_.substr(0, 0);
            rest_.remove_prefix(1);
            return empty;
        }
        const std::size_t end = rest_.find('\n');
        std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

private:
    std::string_view rest_;
};

// The lines of a text, as NecLineWalker gives them.
std::vector<std::string_view> nec_lines(std::string_view text);

// The line without leading and trailing blanks.
std::string_view nec_trimmed(std::string_view line);

// Takes the numbers of a line one at a time, across blanks. nec2c's fields
// are fixed width and may touch ("1.2E+00-3.4E+00"); each number ends where
// its text does.
class NecNumberReader {
public:
    explicit NecNumberReader(std::string_view line) : rest_(line) {}
    // The next number into `value`; false when the text there is not a
    // number of its type.
    bool read(double& value);
    bool read(int& value);

private:
    void skip_blanks();
    std::string_view rest_;
};
