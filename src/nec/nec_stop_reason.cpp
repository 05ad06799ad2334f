// Finding nec2c's reason for stopping among the last lines of its output.
#include "nec/nec_stop_reason.h"

#include <array>
#include <cstddef>

#include "nec/nec_output_lines.h"

namespace {

// Reasons are indented by one or two blanks; comments, echoed in the
// output's head, by about thirty.
constexpr std::size_t kMostReasonIndent = 4;
// Bounds how many lines after the marked one may join the reason.
constexpr std::size_t kMostContinuationLines = 2;

// Matched as they stand, in capitals, anywhere in a line.
constexpr std::array<std::string_view, 7> kReasonMarks = {
    "ERROR", "FAULTY DATA CARD", "NO SEGMENT HAS", "IMPROPER LOAD TYPE", "CHECK DATA", "DATA FAULT",
    "MAY NOT BE USED",
};

bool is_reason(std::string_view line) {
    // The indent is tested before the marks, so an echoed comment that contains "ERROR" is not
    // taken for a reason.
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == std::string_view::npos || indent > kMostReasonIndent) return false;
    for (std::string_view mark : kReasonMarks) {
        if (line.find(mark) != std::string_view::npos) return true;
    }
    return false;
}

void append(std::string& text, std::string_view part, std::string_view separator) {
    // An empty part adds no separator either.
    if (part.empty()) return;
    if (!text.empty()) text += separator;
    text += part;
}

}  // namespace

std::string nec_stop_reason(const std::vector<std::string_view>& lines) {
    // Searches from the end, so the last marked line wins. `at` stays one past that line, which
    // makes it the index of the first possible continuation; 0 means none was found.
    std::size_t at = lines.size();
    while (at > 0 && !is_reason(lines[at - 1])) --at;
    if (at == 0) return {};
    std::string reason(nec_trimmed(lines[at - 1]));
    for (std::size_t next = at; next < lines.size() && next < at + kMostContinuationLines; ++next) {
        const std::string_view line = nec_trimmed(lines[next]);
        // A blank line ends the reason, even before the bound.
        if (line.empty()) break;
        append(reason, line, " ");
    }
    return reason;
}

std::string nec_error_stream_messages(std::string_view error_stream) {
    std::string messages;
    for (std::string_view line : nec_lines(error_stream)) {
        line = nec_trimmed(line);
        // substr shortens itself on a line of under six characters, so short lines simply fail to
        // match.
        if (line.substr(0, 6) == "nec2c:") append(messages, line, "; ");
    }
    return messages;
}
