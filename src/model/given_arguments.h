// The command line's arguments read once: each text turned into the number
// or the word its argument takes (a band name into its design frequency, a
// length with its unit into the number in the argument's own unit), kept
// with the text the title quotes. A text that does not read as its argument
// keeps the refusal, and the answer meets it when it asks for the value, so
// each answer still names the first bad argument in its own order.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/arguments.h"

struct Entry;

struct GivenArgument {
    // As the title quotes it: the text given; a band's design frequency or
    // a length with its unit as the decimal of the number read; a word in
    // its own spelling.
    std::string text;
    // The text exactly as typed ("64mm", "20m", "QUAD").
    std::string typed{};
    // The argument of the form it was read by, or nullptr (no form fits).
    const Argument* read_as = nullptr;
    std::optional<float> number{};     // a number argument read
    std::optional<std::size_t> word{}; // a word argument read: its index among the words
    std::optional<BadArgument> refusal{};  // why it did not read as `read_as`

    // The number, read by `argument`: the one read once when `argument` is
    // the one it was read by (throwing its refusal), else read from the text.
    float number_as(const Argument& argument) const;
    // The same for a word: its index among the argument's words.
    std::size_t word_as(const Argument& argument) const;
};

// The arguments as read, with the note the title gains (" (20m band)").
struct GivenArguments {
    std::vector<GivenArgument> arguments;
    std::string title_note;
};

// Reads the arguments by the entry's form that fits them (form_with). A
// band or a length with its unit out of the argument's range is refused at
// once (BadArgument naming what was given); any other refusal waits in its
// argument.
GivenArguments read_arguments(const Entry& entry, std::span<const std::string> arguments);
GivenArguments read_arguments(const Entry& entry, std::span<const std::string_view> arguments);

// The argument as a metric answer's title restates it, with its unit: a
// length typed in metric units as typed ("64mm" is "64 mm"); a length
// typed in inches or feet in millimetres or metres, to the digits a float
// holds ("2" inches is "50.8 mm"); a loss per 100 ft or a pitch per inch
// per 100 m or per cm, to a hundredth as its figure is written ("8" turns
// per inch is "3.15 turns per cm"); anything else as the title gives it,
// with its unit's words. Throws the argument's refusal, as number_as().
struct TitleNumber {
    std::string number;  // "50.8"
    std::string unit;    // "mm", "turns per cm"; empty for no unit
    std::string text() const;  // "50.8 mm"
};
TitleNumber metric_title_number(const GivenArgument& given, const Argument& argument);
std::string metric_title_text(const GivenArgument& given, const Argument& argument);

// Throws WrongArgumentCount unless there are `count` arguments.
void expect_argument_count(std::span<const GivenArgument> arguments, std::size_t count);
