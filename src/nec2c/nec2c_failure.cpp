// Building the one-line errors of a nec2c run.
#include "nec2c/nec2c_failure.h"

#include <cstring>
#include <vector>

#include "model/arguments.h"

namespace {

// The line with control characters as blanks, runs of blanks as one, and
// no blanks at either end.
std::string tidied(std::string_view line) {
    std::string text;
    bool blank_pending = false;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        // The cast keeps bytes of 0x80 and above, as in UTF-8 text, from comparing as negative and
        // being taken for blanks.
        if (byte <= ' ' || byte == 0x7f) {
            // A blank is only remembered here and written before the next visible character, so
            // leading and trailing ones never reach the result.
            blank_pending = !text.empty();
            continue;
        }
        if (blank_pending) text += ' ';
        blank_pending = false;
        text += c;
    }
    return text;
}

// The non-empty lines at the end of `text`, the last one first: at most
// two, the second only when no empty line stands between them.
std::vector<std::string> last_lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < 2) {
        // The loop condition keeps `text` non-empty, so size() - 1 cannot wrap. Text ending in a
        // newline gives an empty line first, which is skipped: "a\nb\n" yields "b", then "a".
        const std::size_t start = text.find_last_of('\n', text.size() - 1);
        const std::string_view raw = start == std::string_view::npos ? text : text.substr(start + 1);
        std::string line = tidied(raw);
        text = start == std::string_view::npos ? std::string_view{} : text.substr(0, start);
        if (line.empty()) {
            if (!lines.empty()) break;
            continue;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string reason_in(std::string_view text) {
    const std::vector<std::string> lines = last_lines(text);
    if (lines.empty()) return {};
    // lines[1] stands before lines[0] in the text, so "DATA ERROR\nbad card" becomes "DATA ERROR:
    // bad card"; without such a heading the last line alone is the reason.
    if (lines.size() == 2 && lines[1].ends_with("ERROR")) return lines[1] + ": " + lines[0];
    return lines[0];
}

std::string seconds_text(std::chrono::milliseconds duration) {
    const long long milliseconds = duration.count();
    std::string text = std::to_string(milliseconds / 1000);
    long long fraction = milliseconds % 1000;
    if (fraction != 0) {
        // Adding 1000 keeps the fraction's leading zeros: 1050 ms leaves 50, "1050" loses its
        // first digit to give "050", and the trimmed result is "1.05".
        std::string digits = std::to_string(1000 + fraction).substr(1);
        while (digits.ends_with('0')) digits.pop_back();
        text += '.' + digits;
    }
    return text;
}

}  // namespace

std::string nec2c_reason(std::string_view console, std::string_view output_file) {
    std::string reason = reason_in(console);
    // The output file is consulted only when the console held nothing but blanks.
    if (reason.empty()) reason = reason_in(output_file);
    // nec2c names itself before its own messages; the error already does.
    constexpr std::string_view kOwnName = "nec2c: ";
    // Removed before the length is checked, so the name takes no room from the message.
    if (reason.starts_with(kOwnName) && reason.size() > kOwnName.size()) reason.erase(0, kOwnName.size());
    if (reason.size() > kReasonLength) {
        // Cut where no UTF-8 sequence is split.
        std::size_t cut = kReasonLength;
        while (cut > 0 && (static_cast<unsigned char>(reason[cut]) & 0xC0) == 0x80) --cut;
        // The limit counts bytes before the dots, so a shortened reason can be three bytes longer
        // than kReasonLength.
        reason.resize(cut);
        reason += "...";
    }
    return reason;
}

std::string nec2c_status_error(int status, std::string_view reason) {
    std::string error = "nec2c stopped with status " + std::to_string(status);
    if (!reason.empty()) {
        error += ": ";
        error += quoted(reason);
    }
    return error;
}

std::string nec2c_signal_error(int signal_number) {
    std::string error = "nec2c was ended by signal " + std::to_string(signal_number);
    // Null for a number without an abbreviation, such as a real-time signal; the message then has
    // the number alone.
    const char* name = sigabbrev_np(signal_number);
    if (name != nullptr) error += std::string(" (SIG") + name + ")";
    return error;
}

std::string nec2c_timeout_error(std::chrono::milliseconds time_limit) {
    return "nec2c took longer than " + seconds_text(time_limit) + " s";
}

std::string nec2c_output_limit_error(std::size_t limit) {
    // Only a whole number of MiB is shown as such: 8388608 gives "8 MiB", 1000 gives "1000 bytes".
    const bool mebibytes = limit % (std::size_t{1} << 20) == 0;
    return "nec2c wrote more than " + std::to_string(mebibytes ? limit >> 20 : limit) + (mebibytes ? " MiB" : " bytes") +
           " into its output file";
}

std::string nec2c_no_output_error() { return "nec2c ended without writing its output file"; }

std::string nec2c_system_error(std::string_view what, int error_number) {
    // The number is passed in rather than read from errno, which later calls may have changed.
    return "cannot " + std::string(what) + ": " + std::strerror(error_number);
}
