// The reading of nec2c's output file: a pass over its lines that opens a
// frequency at each "FREQUENCY :" line and reads the input-parameter and
// radiation-pattern tables and the efficiency into it.
#include "nec/nec_output.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nec/nec_mark_sieve.h"
#include "nec/nec_output_lines.h"
#include "nec/nec_stop_reason.h"

namespace {

// The marks the reader looks for: each may stand anywhere in a line.
constexpr std::string_view kBanner = "NUMERICAL ELECTROMAGNETICS CODE";
constexpr std::string_view kFrequencyMark = "FREQUENCY :";
constexpr std::string_view kInputMark = "ANTENNA INPUT PARAMETERS";
constexpr std::string_view kPatternMark = "RADIATION PATTERNS";
constexpr std::string_view kEfficiencyMark = "EFFICIENCY";
constexpr std::string_view kEndMark = "TOTAL RUN TIME:";

constexpr std::string_view kCommentsMark = "---- COMMENTS ----";
constexpr std::string_view kStructureMark = "STRUCTURE SPECIFICATION";

// The marks by name, and their texts in the same order.
enum class Mark : std::size_t { banner, frequency, input, pattern, efficiency, end, comments, structure };
constexpr std::array<std::string_view, 8> kMarks = {
    kBanner, kFrequencyMark, kInputMark, kPatternMark, kEfficiencyMark, kEndMark, kCommentsMark, kStructureMark,
};

constexpr NecMarkSieve kMarkSieve(kMarks);

// Lines between a table's title and its first row: two headings under the
// input parameters; a blank and three headings under the patterns.
constexpr std::size_t kInputHeaderLines = 2;
constexpr std::size_t kPatternHeaderLines = 4;
constexpr std::size_t kLongestError = 300;

// A line with its sample: the line is searched only for the marks that may
// stand in it.
class MarkedLine {
public:
    explicit MarkedLine(std::string_view line) : text_(line), sample_(kMarkSieve.sample(line)) {}

    std::string_view text() const { return text_; }
    bool may_hold_a_mark() const { return kMarkSieve.may_hold_a_mark(sample_); }

    // Where the mark first stands in the line; npos when it does not.
    std::size_t find(Mark mark) const {
        const auto index = static_cast<std::size_t>(mark);
        return kMarkSieve.may_hold(sample_, index) ? search(kMarks[index]) : std::string_view::npos;
    }
    bool has(Mark mark) const { return find(mark) != std::string_view::npos; }

private:
    // Out of line: find() is inlined into each test of read_line(), and
    // the search is seldom needed.
    [[gnu::noinline]] std::size_t search(std::string_view mark) const { return text_.find(mark); }

    std::string_view text_;
    NecMarkSieve::Sample sample_;
};

// A row of the input parameters: tag, segment, voltage, current and
// impedance (real and imaginary each); the admittance and power follow.
std::optional<NecSourceResult> source_row(std::string_view line) {
    NecNumberReader reader(line);
    NecSourceResult source{};
    if (!reader.read(source.tag) || !reader.read(source.segment)) return std::nullopt;
    double voltage_or_current = 0.0;
    for (int field = 0; field < 4; ++field) {
        if (!reader.read(voltage_or_current)) return std::nullopt;
    }
    if (!reader.read(source.resistance_ohm) || !reader.read(source.reactance_ohm)) return std::nullopt;
    return source;
}

// A row of a pattern: theta, phi, two partial gains and the total.
std::optional<NecGain> gain_row(std::string_view line) {
    NecNumberReader reader(line);
    NecGain gain{};
    double partial_gain = 0.0;
    if (!reader.read(gain.theta_deg) || !reader.read(gain.phi_deg) || !reader.read(partial_gain) ||
        !reader.read(partial_gain) || !reader.read(gain.total_dbi)) {
        return std::nullopt;
    }
    return gain;
}

// The number after the first separator from the mark's last character on;
// `at` is where the mark stands.
std::optional<double> number_after(std::string_view line, std::size_t at, std::string_view mark, char separator) {
    const std::size_t field = line.find(separator, at + mark.size() - 1);
    if (field == std::string_view::npos) return std::nullopt;
    NecNumberReader reader(line.substr(field + 1));
    double number = 0.0;
    if (!reader.read(number)) return std::nullopt;
    return number;
}

// The text as one printable line for a message.
std::string printable(std::string text) {
    for (char& character : text) {
        const auto code = static_cast<unsigned char>(character);
        if (code < 0x20 || code >= 0x7F) character = '?';
    }
    if (text.size() > kLongestError) text = text.substr(0, kLongestError - 3) + "...";
    return text;
}

class OutputReader {
public:
    explicit OutputReader(std::string_view text) : text_(text), lines_(text) {}

    NecOutput read(std::string_view error_stream) {
        while (!lines_.done() && error_.empty()) read_line(MarkedLine(lines_.next()));
        NecOutput output;
        output.frequencies = std::move(frequencies_);
        output.error = error_.empty() ? ending_problem(output, error_stream) : error_;
        output.error = printable(std::move(output.error));
        return output;
    }

private:
    // A line outside a table; lines_ is past it.
    void read_line(const MarkedLine& line) {
        if (!line.may_hold_a_mark()) return;
        if (in_comments_) {
            // The deck's comments, echoed: text of the design, not output.
            in_comments_ = !line.has(Mark::structure);
        } else if (line.has(Mark::banner)) {
            banner_ = true;
        } else if (line.has(Mark::comments)) {
            in_comments_ = true;
        } else if (line.has(Mark::end)) {
            finished_ = true;
        } else if (const std::size_t at = line.find(Mark::frequency); at != std::string_view::npos) {
            const std::optional<double> frequency = number_after(line.text(), at, kFrequencyMark, ':');
            if (!frequency || !std::isfinite(*frequency)) {
                error_ = "the output has a FREQUENCY line without a number";
                return;
            }
            frequencies_.push_back(NecFrequencyResult{*frequency, {}, std::nullopt, {}});
        } else if (line.has(Mark::input)) {
            read_table(kInputMark, kInputHeaderLines, [this](std::string_view row) {
                const std::optional<NecSourceResult> source = source_row(row);
                if (!source) return false;
                if (!std::isfinite(source->resistance_ohm) || !std::isfinite(source->reactance_ohm)) {
                    error_ = "nec2c printed an input impedance that is not a number";
                }
                frequencies_.back().sources.push_back(*source);
                return true;
            });
        } else if (line.has(Mark::pattern)) {
            read_table(kPatternMark, kPatternHeaderLines, [this](std::string_view row) {
                const std::optional<NecGain> gain = gain_row(row);
                if (!gain) return false;
                if (!std::isfinite(gain->theta_deg) || !std::isfinite(gain->phi_deg) ||
                    !std::isfinite(gain->total_dbi)) {
                    error_ = "nec2c printed a gain or an angle that is not a number";
                }
                frequencies_.back().pattern.push_back(*gain);
                return true;
            });
        } else if (!frequencies_.empty()) {
            // An efficiency belongs to the frequency it follows.
            if (const std::size_t at = line.find(Mark::efficiency); at != std::string_view::npos) {
                const std::optional<double> efficiency = number_after(line.text(), at, kEfficiencyMark, '=');
                if (efficiency && std::isfinite(*efficiency)) frequencies_.back().efficiency_percent = efficiency;
            }
        }
    }

    // The rows of a table whose title lines_ is just past: the first within
    // the `headers` + 1 lines after the title, then each next line given to
    // `take` until one is not a row. lines_ is left past the last row, or
    // past the title when there is none.
    template <typename Take>
    void read_table(std::string_view title, std::size_t headers, Take take) {
        if (frequencies_.empty()) {
            error_ = "the output has " + std::string(title) + " before any FREQUENCY line";
            return;
        }
        // take() sets error_ on a row it cannot accept, which ends the
        // reading wherever lines_ is left.
        NecLineWalker ahead = lines_;
        bool found = false;
        for (std::size_t tried = 0; tried <= headers && !found && !ahead.done(); ++tried) found = take(ahead.next());
        if (!found) return;
        NecLineWalker past_last_row = ahead;
        while (error_.empty() && !ahead.done() && take(ahead.next())) past_last_row = ahead;
        lines_ = past_last_row;
    }

    std::string ending_problem(const NecOutput& output, std::string_view error_stream) const {
        const std::string stream = nec_error_stream_messages(error_stream);
        if (finished_ && banner_) {
            if (output.frequencies.empty()) return "nec2c ran no frequency: the deck has no XQ or RP card";
            return {};
        }
        // The whole text's lines, split only for a run that did not finish.
        const std::vector<std::string_view> lines = nec_lines(text_);
        std::string problem;
        bool blank = true;
        for (std::string_view line : lines) blank = blank && nec_trimmed(line).empty();
        if (blank) {
            problem = "nec2c wrote no output";
        } else if (!banner_) {
            problem = "the text is not an output of nec2c";
        } else if (const std::string reason = nec_stop_reason(lines); !reason.empty()) {
            problem = "nec2c stopped: " + reason;
        } else {
            problem = "nec2c's output stops before the end of the run (nec2c crashed or was stopped)";
        }
        if (!stream.empty()) problem += " (" + stream + ")";
        return problem;
    }

    std::string_view text_;
    NecLineWalker lines_;
    std::vector<NecFrequencyResult> frequencies_;
    std::string error_;
    bool banner_ = false;
    bool in_comments_ = false;
    bool finished_ = false;
};

bool same_angle(double a, double b) { return std::abs(a - b) <= 0.005; }

double turned(double phi_deg) {
    const double turned = std::fmod(phi_deg, 360.0);
    return turned < 0.0 ? turned + 360.0 : turned;
}

}  // namespace

NecOutput parse_nec_output(std::string_view output, std::string_view error_stream) {
    return OutputReader(output).read(error_stream);
}

std::optional<double> nec_gain_dbi(const NecFrequencyResult& result, double theta_deg, double phi_deg) {
    for (const NecGain& gain : result.pattern) {
        const double phi_apart = std::abs(turned(gain.phi_deg) - turned(phi_deg));
        if (same_angle(gain.theta_deg, theta_deg) && (phi_apart <= 0.005 || phi_apart >= 360.0 - 0.005)) {
            return gain.total_dbi;
        }
    }
    return std::nullopt;
}
