// The reading of nec2c's output file: a pass over its lines that opens a
// frequency at each "FREQUENCY :" line and reads the input-parameter and
// radiation-pattern tables and the efficiency into it.
#include "model/nec/nec_output.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "model/nec/nec_output_lines.h"
#include "model/nec/nec_stop_reason.h"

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

constexpr std::array<std::string_view, 8> kMarks = {
    kBanner, kFrequencyMark, kInputMark, kPatternMark, kEfficiencyMark, kEndMark, kCommentsMark, kStructureMark,
};

// Lines between a table's title and its first row: two headings under the
// input parameters; a blank and three headings under the patterns.
constexpr std::size_t kInputHeaderLines = 2;
constexpr std::size_t kPatternHeaderLines = 4;
constexpr std::size_t kLongestError = 300;

// One bit for each character of the marks but the blank; 0 for the others.
constexpr std::array<std::uint32_t, 256> mark_character_bits() {
    std::array<std::uint32_t, 256> bits{};
    int given = 0;
    for (std::string_view mark : kMarks) {
        for (const char character : mark) {
            std::uint32_t& bit = bits[static_cast<unsigned char>(character)];
            if (character == ' ' || bit != 0) continue;
            if (given == 32) throw "the marks have more than 32 characters";  // stops the build
            bit = std::uint32_t{1} << given++;
        }
    }
    return bits;
}

constexpr std::array<std::uint32_t, 256> kMarkCharacterBits = mark_character_bits();

// The bits of the marks' characters a mark holds.
constexpr std::uint32_t mark_characters(std::string_view mark) {
    std::uint32_t characters = 0;
    for (const char character : mark) characters |= kMarkCharacterBits[static_cast<unsigned char>(character)];
    return characters;
}

// The bits of the marks' characters a line holds, as mark_characters gives
// them. Eight bytes a turn: a turn of blanks only, as in the indent of a
// heading, is passed over whole, and the others add each byte's bits into
// one of four words, so that the bytes need not wait on one another.
std::uint32_t line_characters(std::string_view line) {
    constexpr std::uint64_t kBlanks = 0x2020202020202020U;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::uint32_t third = 0;
    std::uint32_t fourth = 0;
    const auto bits = [&line](std::size_t at) { return kMarkCharacterBits[static_cast<unsigned char>(line[at])]; };
    std::size_t at = 0;
    for (; at + 8 <= line.size(); at += 8) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, line.data() + at, sizeof bytes);
        if (bytes == kBlanks) continue;
        first |= bits(at) | bits(at + 4);
        second |= bits(at + 1) | bits(at + 5);
        third |= bits(at + 2) | bits(at + 6);
        fourth |= bits(at + 3) | bits(at + 7);
    }
    for (; at < line.size(); ++at) first |= bits(at);
    return first | second | third | fourth;
}

// A mark with the bits of its characters and the place of its anchor: a
// character of the mark that is rarer than its first in nec2c's output, so
// that a search for the mark stops at fewer places.
struct Mark {
    std::string_view text;
    std::uint32_t characters;
    std::size_t anchor;
};

constexpr Mark mark(std::string_view text, char anchor) {
    return {text, mark_characters(text), text.find(anchor)};
}

// Whether the text holds the mark: each place of the anchor's character,
// with the mark laid around it.
bool holds(std::string_view text, const Mark& mark) {
    const char anchor = mark.text[mark.anchor];
    for (std::size_t at = text.find(anchor, mark.anchor);
         at != std::string_view::npos && at - mark.anchor + mark.text.size() <= text.size();
         at = text.find(anchor, at + 1)) {
        if (text.compare(at - mark.anchor, mark.text.size(), mark.text) == 0) return true;
    }
    return false;
}

// A line with the bits of the marks' characters it holds: a mark stands in
// the line only if all its characters do, and most lines lack some of each
// mark's, so one pass over the line spares most searches for a mark.
class MarkedLine {
public:
    explicit MarkedLine(std::string_view line) : text_(line), characters_(line_characters(line)) {}

    std::string_view text() const { return text_; }

    bool has(const Mark& mark) const {
        return (characters_ & mark.characters) == mark.characters && holds(text_, mark);
    }

private:
    std::string_view text_;
    std::uint32_t characters_;
};

constexpr Mark kBannerLine = mark(kBanner, 'U');
constexpr Mark kFrequencyLine = mark(kFrequencyMark, 'Q');
constexpr Mark kInputLine = mark(kInputMark, 'U');
constexpr Mark kPatternLine = mark(kPatternMark, 'D');
constexpr Mark kEfficiencyLine = mark(kEfficiencyMark, 'F');
constexpr Mark kEndLine = mark(kEndMark, 'U');
constexpr Mark kCommentsLine = mark(kCommentsMark, 'M');
constexpr Mark kStructureLine = mark(kStructureMark, 'F');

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
        if (in_comments_) {
            // The deck's comments, echoed: text of the design, not output.
            in_comments_ = !line.has(kStructureLine);
        } else if (line.has(kBannerLine)) {
            banner_ = true;
        } else if (line.has(kCommentsLine)) {
            in_comments_ = true;
        } else if (line.has(kEndLine)) {
            finished_ = true;
        } else if (line.has(kFrequencyLine)) {
            const std::optional<double> frequency = number_after(line.text(), kFrequencyMark, ':');
            if (!frequency || !std::isfinite(*frequency)) {
                error_ = "the output has a FREQUENCY line without a number";
                return;
            }
            frequencies_.push_back(NecFrequencyResult{*frequency, {}, std::nullopt, {}});
        } else if (line.has(kInputLine)) {
            read_table(kInputMark, kInputHeaderLines, [this](std::string_view row) {
                const std::optional<NecSourceResult> source = source_row(row);
                if (!source) return false;
                if (!std::isfinite(source->resistance_ohm) || !std::isfinite(source->reactance_ohm)) {
                    error_ = "nec2c printed an input impedance that is not a number";
                }
                frequencies_.back().sources.push_back(*source);
                return true;
            });
        } else if (line.has(kPatternLine)) {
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
        } else if (!frequencies_.empty() && line.has(kEfficiencyLine)) {
            const std::optional<double> efficiency = number_after(line.text(), kEfficiencyMark, '=');
            if (efficiency && std::isfinite(*efficiency)) frequencies_.back().efficiency_percent = efficiency;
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
        NecLineWalker ahead = lines_;
        bool found = false;
        for (std::size_t tried = 0; tried <= headers && !found && !ahead.done(); ++tried) {
            found = take(ahead.next());
            if (!error_.empty()) return;
        }
        if (!found) return;
        NecLineWalker past_last_row = ahead;
        while (!ahead.done() && error_.empty() && take(ahead.next())) past_last_row = ahead;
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
