// Reading the command line's arguments once.
#include "model/given_arguments.h"

#include <array>
#include <charconv>

#include "model/bands.h"
#include "model/entry.h"
#include "model/number_text.h"

namespace {

// A band name for a design frequency, as its frequency, or nullopt.
std::optional<float> band_frequency(const Argument& argument, std::string_view text, std::string& note) {
    if (!argument.takes_band) return std::nullopt;
    const std::optional<Band> band = find_band(text);
    if (!band) return std::nullopt;
    // This throws straight out of read_arguments, because read_one calls it outside its try
    // blocks. The note is appended only after the check passes.
    if (!argument.range.contains(band->design_mhz)) {
        throw BadArgument{std::string(argument.name) + ": " + quoted(text) + " (" + decimal_text(band->design_mhz) +
                          " MHz) is out of range " + range_text(argument)};
    }
    note += " (" + std::string(band->name) + " band)";
    return band->design_mhz;
}

// A length with its unit, as the number in the argument's unit, or nullopt.
// An argument offering its values reads its own length, to quote it as typed.
std::optional<float> length_in_unit(const Argument& argument, std::string_view text) {
    if (!argument.words.empty()) return std::nullopt;
    const std::optional<GivenLength> length = given_length(text, argument);
    if (!length) return std::nullopt;
    return length->value;
}

// The order decides what a text means: one that reads both as a band and as a length is taken as
// the band, and the plain reading by kind comes last.
GivenArgument read_one(const Argument& argument, std::string_view text, std::string& note) {
    GivenArgument given{.text = std::string(text), .typed = std::string(text), .read_as = &argument};
    if (auto frequency = band_frequency(argument, text, note)) {
        given.text = decimal_text(*frequency);
        given.number = *frequency;
    } else if (auto length = length_in_unit(argument, text)) {
        given.text = decimal_text(*length);
        given.number = *length;
    } else if (argument.kind == ArgumentKind::number) {
        // The refusal is stored and `number` stays empty, so the error surfaces only when
        // number_as asks for this argument.
        try {
            given.number = number_argument(text, argument);
        } catch (const BadArgument& bad) {
            given.refusal = bad;
        }
    } else if (argument.kind == ArgumentKind::word) {
        // A word in any case, in its own spelling for the answer.
        if (auto word = canonical_word(text, argument)) given.text = *word;
        // The index is looked up from the text given, not from the canonical spelling just put
        // into `text`.
        try {
            given.word = choice_argument(text, argument);
        } catch (const BadArgument& bad) {
            given.refusal = bad;
        }
    }
    return given;
}

}  // namespace

// Arguments are compared by address, so an equal copy of an Argument counts as another one and
// causes a fresh reading. That reading uses `text`, not `typed`: a band or length already
// converted is read as its decimal number.
float GivenArgument::number_as(const Argument& argument) const {
    if (&argument != read_as) return number_argument(text, argument);
    if (refusal) throw *refusal;
    if (!number) return number_argument(text, argument);
    return *number;
}

// Follows number_as step by step; a refusal is thrown only for the argument that produced it.
std::size_t GivenArgument::word_as(const Argument& argument) const {
    if (&argument != read_as) return choice_argument(text, argument);
    if (refusal) throw *refusal;
    if (!word) return choice_argument(text, argument);
    return *word;
}

GivenArguments read_arguments(const Entry& entry, std::span<const std::string> arguments) {
    GivenArguments read;
    // The form must hold at least as many arguments as were given, since the loop indexes it
    // without a check.
    const ArgumentForm* form = form_with(entry, arguments);
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        if (form == nullptr) {
            // With `read_as` left null, number_as and word_as read the text when asked.
            read.arguments.push_back({.text = arguments[at], .typed = arguments[at]});
        } else {
            read.arguments.push_back(read_one(*form->arguments[at], arguments[at], read.title_note));
        }
    }
    return read;
}

// The temporary strings may go once this returns, because each GivenArgument owns copies of its
// texts.
GivenArguments read_arguments(const Entry& entry, std::span<const std::string_view> arguments) {
    const std::vector<std::string> texts(arguments.begin(), arguments.end());
    return read_arguments(entry, texts);
}

namespace {

bool is_metric_length(Unit unit) {
    return unit == Unit::metres || unit == Unit::centimetres || unit == Unit::millimetres;
}

TitleNumber with_unit(std::string number, Unit unit) { return {std::move(number), std::string(unit_words(unit))}; }

}  // namespace

std::string TitleNumber::text() const { return unit.empty() ? number : number + " " + unit; }

TitleNumber metric_title_number(const GivenArgument& given, const Argument& argument) {
    // A length typed in metric keeps its typed digits, which avoids a round trip through the
    // argument's unit and float rounding.
    if (const std::optional<UnitSuffix> suffix = length_suffix(given.typed);
        suffix && is_metric_length(suffix->unit) && given_length(given.typed, argument)) {
        return with_unit(std::string(suffix->number), suffix->unit);
    }
    if (!has_metric_form(argument.unit)) return with_unit(given.text, argument.unit);
    // The length is read again from `typed`; a plain number falls to number_as, which throws a
    // stored refusal.
    const std::optional<GivenLength> length = given_length(given.typed, argument);
    const float value = length ? length->value : given.number_as(argument);
    const Quantity converted = metric({shortest_decimal(value), argument.unit});
    if (is_length(argument.unit)) return with_unit(decimal_text(static_cast<float>(converted.value)), converted.unit);
    // Quantities other than lengths get fixed decimals: 10 turns per inch is 3.937 per cm, written
    // "3.94". to_chars adds no terminator, so the string is built from the pointer and length.
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), converted.value,
                                       std::chars_format::fixed, metric_decimals(converted.unit));
    return with_unit(std::string(buffer.data(), written.ptr), converted.unit);
}

std::string metric_title_text(const GivenArgument& given, const Argument& argument) {
    return metric_title_number(given, argument).text();
}

// Answers call this before indexing their arguments.
void expect_argument_count(std::span<const GivenArgument> arguments, std::size_t count) {
    if (arguments.size() != count) throw WrongArgumentCount{};
}
