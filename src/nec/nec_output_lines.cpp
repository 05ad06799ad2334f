// Lines and numbers of nec2c's output text.
#include "nec/nec_output_lines.h"

#include <charconv>
#include <cstddef>
#include <system_error>

// The views point into `text`, so its characters must outlive the result. An empty line between
// others is kept as an empty view, so positions in the vector match the text's lines.
std::vector<std::string_view> nec_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (NecLineWalker walker(text); !walker.done();) lines.push_back(walker.next());
    return lines;
}

// A line of blanks only gives an empty view, which callers can test for.
std::string_view nec_trimmed(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = line.find_last_not_of(" \t");
    return line.substr(first, last - first + 1);
}

void NecNumberReader::skip_blanks() {
    while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t')) rest_.remove_prefix(1);
}

// std::from_chars does not skip blanks itself. On failure `value` is left as it was and the text
// stays in place.
bool NecNumberReader::read(double& value) {
    skip_blanks();
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc{}) return false;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return true;
}

// Stops at the first character that is no digit: "12.5" gives 12 and leaves ".5" for the next
// read.
bool NecNumberReader::read(int& value) {
    skip_blanks();
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc{}) return false;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return true;
}
