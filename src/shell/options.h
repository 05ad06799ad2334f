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
#include "model/antenna/model_settings.h"
#include "model/entry.h"

enum class OutputUnits { imperial, metric };
enum class OutputFormat { text, json };
enum class SoundChoice { automatic, device, bell, off };
enum class CompletionShell { bash, zsh };

// What a command's answer should carry beyond the rule-of-thumb figures:
// the option texts as given, read by the modelling. The settings' texts
// (--wire=, --conductor=, --height=, --ground=, --z0=, --coil-q=,
// --insulation=, --vf=, --sweep[=PERCENT];
// a sweep's "" for the default) are the modelling's own option texts.
struct ModellingRequest : ModelOptionTexts {
    std::optional<std::string> deck_file;  // --nec[=FILE]; "" for standard output
    bool model = false;                    // --model
    std::optional<std::string> plot_file;  // --plot=FILE

    // Whether modelling is asked for: --model, --sweep or --nec.
    bool acts() const { return model || sweep || deck_file; }
    // Whether any modelling option is given.
    bool any() const {
        return acts() || plot_file || wire || conductor || height || ground || z0 || coil_q || insulation || pattern ||
               velocity_factor;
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
    std::optional<unsigned> nec2c_jobs;  // ANTENNA_CALC_NEC2C_JOBS, when set
    // The full-screen program with its model pages (--model, else
    // ANTENNA_CALC_MODEL=1): the settings its designs are modelled with.
    std::optional<ModelSettings> model_pages;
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
// else imperial. ANTENNA_CALC_NEC2C_JOBS caps the nec2c runs at a time.
// Without a command, --model (or ANTENNA_CALC_MODEL=1; 0 or unset: none,
// and --model wins) starts the full-screen program with its model pages,
// the modelling settings given applying to them; ANTENNA_CALC_MODEL takes
// 0 or 1 only, and is read by the full-screen program alone.
// A bad value of an option or of a variable is a usage error that names it
// and says what it takes, as is --nec= with no file name.
CommandLine read_command_line(const std::vector<std::string_view>& arguments, const EnvironmentLookup& environment,
                              std::string_view version);

