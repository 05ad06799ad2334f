// What an entry answers on the command line: a title line naming the design
// and its inputs, then one line per figure of its result screen, each with
// the screen's label and the exact text the screen shows for it. Also the
// errors a command-line answer can end with, and the reading of its
// arguments.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct FigureLine {
    std::string label;  // the screen's label, without arrows, markers and frames
    std::string text;   // the figure as the screen shows it, units included
};

struct FigureReport {
    std::string title;
    std::vector<FigureLine> lines;
};

// An argument that cannot be used: the message is one line naming the
// argument, what was given and what is accepted (or why the pair of values
// is refused).
struct BadArgument {
    std::string message;
};

// The arguments do not match any form of the command: its usage is shown.
struct WrongArgumentCount {};

// A command of the line mode: its name, its arguments as the usage shows
// them (with units), what it designs, and the answer it gives. `answer`
// throws BadArgument or WrongArgumentCount.
struct LineCommand {
    std::string_view name;
    std::string_view arguments;
    std::string_view summary;
    FigureReport (*answer)(std::span<const std::string_view> arguments);
};

// A figure's label for the report, from the label the result screen writes
// beside it: without the arrows ("->", "=>", "------>"), dashes and blanks
// at either end. " The Full Length is --------->" gives "The Full Length
// is", "REF =>" gives "REF", "-- ERP -------->" gives "ERP".
std::string figure_label(std::string_view screen_label);

// Reads a numeric argument: the whole text must be a number (digits with at
// most one "."), and its value, stored as float, must lie in low..high.
// Otherwise BadArgument, whose message names the argument, shows what was
// given and the range ("frequency: 2500 is out of range (1 to 2000 MHz)";
// `unit` may be empty).
float number_argument(std::string_view text, std::string_view name, float low, float high,
                      std::string_view unit);

// Reads one of a few words ("quad" or "delta"); otherwise BadArgument
// listing the words.
std::size_t choice_argument(std::string_view text, std::string_view name,
                            std::span<const std::string_view> words);

// Throws WrongArgumentCount unless there are `count` arguments.
void expect_argument_count(std::span<const std::string_view> arguments, std::size_t count);
