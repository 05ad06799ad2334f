// The reading of nec2c's output file: a pass over its lines that opens a
// frequency at each "FREQUENCY :" line and reads the input-parameter and
// radiation-pattern tables and the efficiency into it.
#include "model/nec/nec_output.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "model/nec/nec_output_lines.h"
#include "model/nec/nec_stop_reason.h"

namespace {

constexpr std::string_view kBanner = "NUMERICAL ELECTROMAGNETICS CODE";
constexpr std::string_view kFrequencyMark = "FREQUENCY :";
constexpr std::string_view kInputMark = "ANTENNA INPUT PARAMETERS";
constexpr std::string_view kPatternMark = "RADIATION PATTERNS";
constexpr std::string_view kEfficiencyMark = "EFFICIENCY";
constexpr std::string_view kEndMark = "TOTAL RUN TIME:";

constexpr std::string_view kCommentsMark = "---- COMMENTS ----";
constexpr std::string_view kStructureMark = "STRUCTURE SPECIFICATION";

// Lines between a table's title and its first row: two headings under the
// input parameters; a blank and three headings under the patterns.
constexpr std::size_t kInputHeaderLines = 2;
constexpr std::size_t kPatternHeaderLines = 4;
constexpr std::size_t kLongestError = 300;

bool contains(std::string_view line, std::string_view mark) { return line.find(mark) != std::string_view::npos; }

// Whether the line has a word of two capitals or more, as every mark has:
// most lines are rows of numbers (where an exponent's E stands alone), and
// this one pass over them spares the search for each mark.
bool has_capital_word(std::string_view line) {
    bool after_capital = false;
    for (const char c : line) {
        const bool capital = c >= 'A' && c <= 'Z';
        if (capital && after_capital) return true;
        after_capital = capital;
    }
    return false;
}

// A row of the input parameters: tag, segment, voltage, current and
// impedance (real and imaginary each); the admittance and power follow.
std::optional<NecSourceResult> source_row(std::string_view line) {
    NecNumberReader reader(line);
    const std::optional<int> tag = reader.whole();
    const std::optional<int> segment = reader.whole();
    if (!tag || !segment) return std::nullopt;
    double values[6];
    for (double& value : values) {
        const std::optional<double> read = reader.real();
        if (!read) return std::nullopt;
        value = *read;
    }
    return NecSourceResult{*tag, *segment, values[4], values[5]};
}

// A row of a pattern: theta, phi, two partial gains and the total.
std::optional<NecGain> gain_row(std::string_view line) {
    NecNumberReader reader(line);
    double values[5];
    for (double& value : values) {
        const std::optional<double> read = reader.real();
        if (!read) return std::nullopt;
        value = *read;
    }
    return NecGain{values[0], values[1], values[4]};
}

std::optional<double> number_after(std::string_view line, std::string_view mark, char separator) {
    const std::size_t at = line.find(mark);
    const std::size_t field = line.find(separator, at + mark.size() - 1);
    if (field == std::string_view::npos) return std::nullopt;
    NecNumberReader reader(line.substr(field + 1));
    return reader.real();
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
    explicit OutputReader(std::vector<std::string_view> lines) : lines_(std::move(lines)) {}

    NecOutput read(std::string_view error_stream) {
        for (at_ = 0; at_ < lines_.size() && error_.empty(); ++at_) read_line();
        NecOutput output;
        output.frequencies = std::move(frequencies_);
        output.error = error_.empty() ? ending_problem(output, error_stream) : error_;
        output.error = printable(std::move(output.error));
        return output;
    }

private:
    void read_line() {
        const std::string_view line = lines_[at_];
        if (!has_capital_word(line)) return;
        if (in_comments_) {
            // The deck's comments, echoed: text of the design, not output.
            in_comments_ = !contains(line, kStructureMark);
        } else if (contains(line, kBanner)) {
            banner_ = true;
        } else if (contains(line, kCommentsMark)) {
            in_comments_ = true;
        } else if (contains(line, kEndMark)) {
            finished_ = true;
        } else if (contains(line, kFrequencyMark)) {
            const std::optional<double> frequency = number_after(line, kFrequencyMark, ':');
            if (!frequency || !std::isfinite(*frequency)) {
                error_ = "the output has a FREQUENCY line without a number";
                return;
            }
            frequencies_.push_back(NecFrequencyResult{*frequency, {}, std::nullopt, {}});
        } else if (contains(line, kInputMark)) {
            read_table(kInputMark, kInputHeaderLines, [this](std::string_view row) {
                const std::optional<NecSourceResult> source = source_row(row);
                if (!source) return false;
                if (!std::isfinite(source->resistance_ohm) || !std::isfinite(source->reactance_ohm)) {
                    error_ = "nec2c printed an input impedance that is not a number";
                }
                frequencies_.back().sources.push_back(*source);
                return true;
            });
        } else if (contains(line, kPatternMark)) {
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
        } else if (contains(line, kEfficiencyMark) && !frequencies_.empty()) {
            const std::optional<double> efficiency = number_after(line, kEfficiencyMark, '=');
            if (efficiency && std::isfinite(*efficiency)) frequencies_.back().efficiency_percent = efficiency;
        }
    }

    // The rows of a table after its title and up to `headers` lines, each
    // given to `take` until one is not a row; at_ is left on the last row.
    template <typename Take>
    void read_table(std::string_view title, std::size_t headers, Take take) {
        if (frequencies_.empty()) {
            error_ = "the output has " + std::string(title) + " before any FREQUENCY line";
            return;
        }
        const std::size_t last_first_row = at_ + headers + 1;
        std::size_t row = at_ + 1;
        while (row < lines_.size() && row <= last_first_row) {
            if (take(lines_[row])) break;
            if (!error_.empty()) return;
            ++row;
        }
        if (!error_.empty() || row >= lines_.size() || row > last_first_row) return;
        while (row + 1 < lines_.size() && error_.empty() && take(lines_[row + 1])) ++row;
        at_ = row;
    }

    std::string ending_problem(const NecOutput& output, std::string_view error_stream) const {
        const std::string stream = nec_error_stream_messages(error_stream);
        if (finished_ && banner_) {
            if (output.frequencies.empty()) return "nec2c ran no frequency: the deck has no XQ or RP card";
            return {};
        }
        std::string problem;
        bool blank = true;
        for (std::string_view line : lines_) blank = blank && nec_trimmed(line).empty();
        if (blank) {
            problem = "nec2c wrote no output";
        } else if (!banner_) {
            problem = "the text is not an output of nec2c";
        } else if (const std::string reason = nec_stop_reason(lines_); !reason.empty()) {
            problem = "nec2c stopped: " + reason;
        } else {
            problem = "nec2c's output stops before the end of the run (nec2c crashed or was stopped)";
        }
        if (!stream.empty()) problem += " (" + stream + ")";
        return problem;
    }

    std::vector<std::string_view> lines_;
    std::size_t at_ = 0;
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
    return OutputReader(nec_lines(output)).read(error_stream);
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
