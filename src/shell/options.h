// The command line and the environment variables the program reads: what
// it is asked to do before it opens the terminal, how its tones are heard,
// and how a command of the line mode answers. Reading them is a pure
// function of the arguments and the environment, so every case can be
// checked without starting anything.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/sound/tone_sink_choice.h"
#include "model/entry.h"

enum class OutputUnits { imperial, metric };
enum class OutputFormat { text, json };

// What a command's answer should carry beyond the rule-of-thumb figures:
// the option texts as given, read by the modelling.
struct ModellingRequest {
    std::optional<std::string> deck_file;  // --nec[=FILE]; "" for standard output
    bool model = false;                    // --model
    std::optional<std::string> sweep;      // --sweep[=PERCENT]; "" for the default
    std::optional<std::string> wire;       // --wire=
    std::optional<std::string> conductor;  // --conductor=
    std::optional<std::string> height;     // --height=
    std::optional<std::string> ground;     // --ground=
    std::optional<std::string> z0;         // --z0=

    bool any() const {
        return deck_file || model || sweep || wire || conductor || height || ground || z0;
    }
};

// What main() does with the command line: start the program with its tones
// going to `tones`; answer one command of the line mode with its arguments
// in the units and form asked for; or print the texts and end with the
// status (help, version, a usage error).
struct CommandLine {
    bool start = false;
    ToneOutput tones = ToneOutput::device;
    const Entry* command = nullptr;
    std::vector<std::string> command_arguments;
    OutputUnits units = OutputUnits::imperial;
    OutputFormat format = OutputFormat::text;
    ModellingRequest modelling;
    std::string standard_output;
    std::string standard_error;
    int exit_status = 0;
};

// An environment variable's value, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// Reads the arguments after the program's name; `version` is what
// --version prints after the name. Options may stand before or after the
// command (GNU order; "--" ends them); the first word that is not an option
// names a command of the line mode, with the other words as its arguments.
// A word that reads as a negative number ("-1") is an argument, not an
// option. "help" names no command: `help` prints the help, `help COMMAND`
// and `COMMAND --help` the command's own.
//
// The sound choice is --sound=WHEN (or --sound WHEN), else
// ANTENNA_CALC_SOUND, else auto: the sound device in a local session, the
// bell in a remote one (SSH_CONNECTION or SSH_TTY set), where the device
// is on the far machine. The units are --units=, else ANTENNA_CALC_UNITS,
// else imperial. A bad value of an option or of either variable is a usage
// error that names it and lists what it takes.
CommandLine read_command_line(const std::vector<std::string_view>& arguments, const EnvironmentLookup& environment,
                              std::string_view version);

// The words an option takes, for the help and the completion.
struct OptionWords {
    std::string_view option;  // "--units"
    std::vector<std::string_view> words;
};
std::vector<OptionWords> option_words();
