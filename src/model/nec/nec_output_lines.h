// Reading nec2c's output line by line: walking or splitting the text into
// lines and taking the numbers of a table row in turn.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Gives the lines of a text one at a time, without their line ends (LF or
// CR LF); a text that ends in a line end has no empty line after it. A copy
// keeps its place, so a reader can look ahead and come back.
class NecLineWalker {
public:
    explicit NecLineWalker(std::string_view text) : rest_(text) {}
    bool done() const { return rest_.empty(); }
    // The next line; only while not done().
    std::string_view next();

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
    std::optional<double> real();
    std::optional<int> whole();

private:
    void skip_blanks();
    std::string_view rest_;
};
