// Reading command-line arguments as the screens would take them, and the
// messages that refuse them.
#include "model/arguments.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "model/arithmetic.h"
#include "model/fault.h"
#include "model/number_text.h"
#include "model/same_letters.h"

namespace {

// The length of the valid UTF-8 sequence starting at text[at] that is not a
// C1 control, or 0.
std::size_t printable_sequence(std::string_view text, std::size_t at) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and defeat the
    // comparisons below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t code = 0;
    // 0xc0 and 0xc1 could only start overlong two-byte forms, so they are left out here and the
    // overlong test below needs no two-byte case.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which reads length - 1 bytes past the lead without checking the
    // end of the text.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) return 0;
        // Each continuation byte adds six bits: c3 a9 starts as 0x03 and becomes 0x03 << 6 | 0x29
        // = 0xe9, the letter é.
        code = (code << 6) | (byte(at + i) & 0x3f);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    // C1 controls are well-formed UTF-8 (c2 9b is U+009B), yet a terminal may act on them, so they
    // count as unprintable.
    const bool c1_control = code >= 0x80 && code <= 0x9f;
    if (overlong || surrogate || c1_control || code > 0x10ffff) return 0;
    return length;
}

std::string hex_escape(unsigned char byte) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    return {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xf]};
}

// The range of a length argument as it may be typed in metric units:
// "3.048m to 304.8m" for a length in feet, "38.1mm to 76.2mm" in inches.
std::string metric_range_form(const Argument& argument) {
    // Only called for length units: inches become millimetres and every other length metres.
    const Unit unit = argument.unit == Unit::inches ? Unit::millimetres : Unit::metres;
    const auto in_metric = [&](float value) {
        // Going through the decimal text converts the limit as it is written, not the binary float
        // nearest to it; the result is rounded to float again so that it prints short.
        return decimal_text(static_cast<float>(convert_length(parse_number(decimal_text(value)), argument.unit, unit))) +
               std::string(unit_symbol(unit));
    };
    return in_metric(argument.range.low) + " to " + in_metric(argument.range.high);
}

// Never returns: callers rely on the throw and go on as if the text were good. `why` continues the
// sentence after the quoted text, and the range follows it.
[[noreturn]] void refuse(const Argument& argument, std::string_view text, std::string_view why) {
    const std::string refused = std::string(argument.name) + ": " + quoted(text) + " " + std::string(why) + " ";
    const std::string range = range_text(argument);
    BadArgument bad{refused + range};
    if (argument.kind == ArgumentKind::number && is_length(argument.unit)) {
        // Reopens the range by dropping its last character, so range_text must end in ")": "(10 to
        // 1000 ...)" gains ", or 3.048m to 304.8m)".
        bad.metric_message = refused + range.substr(0, range.size() - 1) + ", or " + metric_range_form(argument) + ")";
    }
    throw bad;
}

// Commas between the words, but "or" before the last: a, b, c gives "a, b or c". One word stands
// alone and no words give an empty text.
std::string words_text(std::span<const std::string_view> words) {
    std::string accepted;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) accepted += i + 1 == words.size() ? " or " : ", ";
        accepted += words[i];
    }
    return accepted;
}

}  // namespace

std::string quoted(std::string_view text) { return quoted(text, kQuotedCharacters); }

std::string quoted(std::string_view text, std::size_t most_characters) {
    std::string quoted = "\"";
    std::size_t characters = 0;
    std::size_t at = 0;
    // `at` counts bytes and `characters` what the reader sees, so a four-byte character and a byte
    // escaped as \xNN each use up one of the allowance.
    for (; at < text.size() && characters < most_characters; ++characters) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x80) {
            const std::size_t length = printable_sequence(text, at);
            if (length == 0) {
                // Only this one byte is skipped, so reading resumes at the next and a good
                // character after a broken sequence is still shown as itself.
                quoted += hex_escape(byte);
                ++at;
            } else {
                quoted.append(text.substr(at, length));
                at += length;
            }
            continue;
        }
        switch (byte) {
            case '\n': quoted += "\\n"; break;
            case '\t': quoted += "\\t"; break;
            case '\r': quoted += "\\r"; break;
            case 0x1b: quoted += "\\e"; break;
            case '"': quoted += "\\\""; break;
            case '\\': quoted += "\\\\"; break;
            default:
                // The controls without a short escape of their own, such as 0x07, which becomes
                // \x07.
                if (byte < 0x20 || byte == 0x7f) {
                    quoted += hex_escape(byte);
                } else {
                    quoted += static_cast<char>(byte);
                }
        }
        ++at;
    }
    quoted += '"';
    // The mark stands outside the quotes: what is quoted is always exactly
    // what was given, from its start.
    if (at < text.size()) quoted += "...";
    return quoted;
}

std::string decimal_text(float x) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
    // to_chars writes no terminating null, so the end of the text comes from result.ptr.
    return std::string(buffer.data(), result.ptr);
}

std::string range_text(const Argument& argument) {
    std::string range = "(" + decimal_text(argument.range.low) + " to " + decimal_text(argument.range.high);
    const std::string_view unit = unit_words(argument.unit);
    if (!unit.empty()) range += " " + std::string(unit);
    if (!argument.note.empty()) range += ", " + std::string(argument.note);
    return range + ")";
}

// Digits may stand on either side of the point, so ".5" and "5." pass; "", ".", "+-5", "1.2.3" and
// "1e5" do not.
bool is_number_text(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    int digits = 0;
    int points = 0;
    for (const char character : text) {
        if (character >= '0' && character <= '9') {
            ++digits;
        } else if (character == '.') {
            ++points;
        } else {
            return false;
        }
    }
    return digits > 0 && points <= 1;
}

// Checks run in a fixed order: the form of the text, then the float limits, then the argument's
// range. store ends the program on a value beyond float, so the limits must be tested before it.
float number_argument(std::string_view text, const Argument& argument) {
    if (!is_number_text(text)) refuse(argument, text, "is not a number");
    // A number beyond any float is out of range, not an overflow.
    const double parsed = parse_number(text);
    if (parsed > std::numeric_limits<float>::max() || parsed < -std::numeric_limits<float>::max()) {
        refuse(argument, text, "is out of range");
    }
    const float value = store(parsed);
    // The rounded value is compared, since the limits are floats too: a typed 0.1 meets a low
    // limit of 0.1F, whereas the unrounded 0.1 lies just below it.
    if (!argument.range.contains(value)) refuse(argument, text, "is out of range");
    return value;
}

// Returns the word's place in argument.words, so callers depend on the order of that list.
std::size_t choice_argument(std::string_view text, const Argument& argument) {
    for (std::size_t i = 0; i < argument.words.size(); ++i) {
        if (same_letters(text, argument.words[i])) return i;
    }
    throw BadArgument{std::string(argument.name) + ": " + quoted(text) + " is not " + words_text(argument.words)};
}

// The view returned points at the argument's own word, not at `text`, so it stays valid after the
// typed text is gone.
std::optional<std::string_view> canonical_word(std::string_view text, const Argument& argument) {
    for (const std::string_view word : argument.words) {
        if (same_letters(text, word)) return word;
    }
    return std::nullopt;
}

namespace {

// The range in the unit a length was typed in, so a refusal names it in the
// user's own units: "64mm" for an argument in inches gives "(38.1 to 76.2
// mm)"; centimetres for a length in feet give it in metres (10 to 1000 ft
// is 3.048 to 304.8 m). The argument's note is left out there: it speaks
// of its own unit.
std::string range_text_in(const Argument& argument, Unit typed_unit) {
    if (typed_unit == argument.unit) return range_text(argument);
    // Centimetres would give unwieldy figures for lengths in feet, so metres replace them; for an
    // argument in inches they are kept.
    if (typed_unit == Unit::centimetres && (argument.unit == Unit::feet || argument.unit == Unit::feet_inches)) {
        typed_unit = Unit::metres;
    }
    const auto in_typed = [&](float value) {
        return decimal_text(static_cast<float>(convert_length(parse_number(decimal_text(value)), argument.unit, typed_unit)));
    };
    return "(" + in_typed(argument.range.low) + " to " + in_typed(argument.range.high) + " " +
           std::string(unit_words(typed_unit)) + ")";
}

}  // namespace

// nullopt means the text is not a length with a unit, leaving the caller free to read it another
// way; only a recognised length outside the range throws.
std::optional<GivenLength> given_length(std::string_view text, const Argument& argument) {
    if (argument.kind != ArgumentKind::number || !is_length(argument.unit)) return std::nullopt;
    const std::optional<UnitSuffix> suffix = length_suffix(text);
    if (!suffix || !is_number_text(suffix->number)) return std::nullopt;
    const long double value = convert_length(parse_number(suffix->number), suffix->unit, argument.unit);
    // Rounded before the comparison so that a limit typed in another unit still counts as inside:
    // 3.048m for a low limit of 10 feet stores as 10 even if the conversion lands a hair off.
    const auto stored = static_cast<float>(value);
    if (!(stored >= argument.range.low && stored <= argument.range.high)) {
        throw BadArgument{std::string(argument.name) + ": " + quoted(text) + " is out of range " +
                          range_text_in(argument, suffix->unit)};
    }
    return GivenLength{stored, suffix->unit};
}

void expect_argument_count(std::span<const std::string_view> arguments, std::size_t count) {
    if (arguments.size() != count) throw WrongArgumentCount{};
}

FigureInput number_input(const Argument& argument, float value) {
    // The empty fourth value is the place where word_input puts its word; a number has none.
    return {std::string(argument.name), value, argument.unit, {}, std::string(argument.metric_name)};
}

FigureInput word_input(const Argument& argument, std::string_view word) {
    return {std::string(argument.name), std::nullopt, Unit::none, std::string(word)};
}
