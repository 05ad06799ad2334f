// The arguments of the command line's answers: what each argument is (its
// name, unit, range or words, written once and read by the screens too),
// the errors an answer can end with, and the reading of one argument's text
// with a message that quotes what was given.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/figure.h"
#include "model/units.h"

// low..high, both included.
struct Range {
    float low;
    float high;

    constexpr bool contains(float x) const { return x >= low && x <= high; }
};

enum class ArgumentKind {
    number,          // a number in `unit`, within `range`
    word,            // one of `words`
    number_or_word,  // a number in `range`, or one of `words` (a cable's type)
};

struct Argument {
    std::string_view usage;  // as the usage shows it: "FREQUENCY_MHZ", "quad|delta"
    std::string_view name;   // as messages name it: "frequency"
    ArgumentKind kind = ArgumentKind::number;
    Unit unit = Unit::none;
    Range range{0, 0};
    std::span<const std::string_view> words{};
    bool takes_band = false;  // a design frequency: a band name stands for one
    std::string_view note{};  // more for the help: "counted in whole MHz"
    // The name a metric answer gives it where `name` names an imperial
    // unit ("turns per cm"); empty where the name holds in both.
    std::string_view metric_name{};
};

// An argument that cannot be used: the message is one line naming the
// argument, what was given and what is accepted (or why the values are
// refused). A length's refusal of a plain number also has the message a
// metric answer gives, naming the range as it may be typed in metric
// units ("3.048m to 304.8m"); empty where it is the same.
struct BadArgument {
    std::string message;
    std::string metric_message{};
};

// The arguments match no form of the command: its usage is shown.
struct WrongArgumentCount {};

// The text as a message quotes it: in double quotes, with every control
// byte, DEL, byte of an invalid UTF-8 sequence and C1 control escaped
// (\n, \t, \e, \xNN), so no byte of an argument can act on the terminal.
// A text longer than kQuotedCharacters characters (each printable UTF-8
// character or byte escaped counts one) is cut there and marked: its first
// characters in quotes, then "..." ("1111"...), so a message stays one
// readable line however long the argument.
inline constexpr std::size_t kQuotedCharacters = 64;
std::string quoted(std::string_view text);

// The same, cut after `most_characters` characters instead: a path is
// quoted whole up to kQuotedPathCharacters, the longest path the system takes.
inline constexpr std::size_t kQuotedPathCharacters = 4096;
std::string quoted(std::string_view text, std::size_t most_characters);

// A float as messages and the help write it: the shortest decimal that
// reads back as the same float, with a 0 before the point ("0.5", "2000").
std::string decimal_text(float x);

// "(1 to 2000 MHz)" for the argument's range and unit.
std::string range_text(const Argument& argument);

// Reads a numeric argument: an optional sign, digits with at most one ".",
// as a user types into a numeric field; its value, stored as float, must
// lie in the argument's range. Otherwise BadArgument: "frequency: \"abc\"
// is not a number (1 to 2000 MHz)", "frequency: \"-1\" is out of range (1
// to 2000 MHz)".
float number_argument(std::string_view text, const Argument& argument);

// Reads a word argument, in any case ("Quad", "c"); otherwise BadArgument
// listing the words.
std::size_t choice_argument(std::string_view text, const Argument& argument);

// A word argument's own spelling of the text ("C" for "c"), or nullopt when
// the argument takes no words or the text is none of them.
std::optional<std::string_view> canonical_word(std::string_view text, const Argument& argument);

// A length argument given with its unit ("64mm", "2.5in", "30M"): the value
// in the argument's own unit as stored, and the unit that was typed. nullopt
// when the argument is not a length or the text carries no unit after a
// number; BadArgument naming the text when the value is out of range.
struct GivenLength {
    float value;
    Unit typed_unit;
};
std::optional<GivenLength> given_length(std::string_view text, const Argument& argument);

// Whether the text is a number as number_argument reads it (sign, digits,
// one point at most).
bool is_number_text(std::string_view text);

// Throws WrongArgumentCount unless there are `count` arguments.
void expect_argument_count(std::span<const std::string_view> arguments, std::size_t count);

// A design frequency in MHz within `range`; a band name stands for one.
constexpr Argument design_frequency_argument(Range range) {
    return {.usage = "FREQUENCY_MHZ", .name = "frequency", .unit = Unit::mhz, .range = range, .takes_band = true};
}

// The input an argument gave the answer: a number with the argument's name
// and unit, or the word given.
FigureInput number_input(const Argument& argument, float value);
FigureInput word_input(const Argument& argument, std::string_view word);
