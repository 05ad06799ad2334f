// Lines and numbers of nec2c's output text.
#include "model/nec/nec_output_lines.h"

#include <charconv>
#include <cstddef>
#include <system_error>

std::string_view NecLineWalker::next() {
    // Without a line feed, end is npos and substr takes all the remaining text, so an unfinished
    // last line is still returned.
    const std::size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    // Steps past the line feed too. With npos, end + 1 would wrap to 0 and remove nothing, and a
    // loop on done() would never finish.
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::vector<std::string_view> nec_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    // The views point into the caller's text, which must outlive the returned vector.
    for (NecLineWalker walker(text); !walker.done();) lines.push_back(walker.next());
    return lines;
}

std::string_view nec_trimmed(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = line.find_last_not_of(" \t");
    return line.substr(first, last - first + 1);
}

void NecNumberReader::skip_blanks() {
    while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t')) rest_.remove_prefix(1);
}

// from_chars skips no blanks itself, hence the call first. On failure only the blanks are
// consumed, so the same field can be tried again.
std::optional<double> NecNumberReader::real() {
    skip_blanks();
    double value = 0.0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc{}) return std::nullopt;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return value;
}

std::optional<int> NecNumberReader::whole() {
    skip_blanks();
    int value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    // Reading "1.5" here succeeds with 1 and leaves ".5" for the next call.
    if (error != std::errc{}) return std::nullopt;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return value;
}
