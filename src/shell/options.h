// The command line and the environment variables the program reads: what
// it is asked to do before it opens the terminal, and how its tones are
// heard. Reading them is a pure function of the arguments and the
// environment, so every case can be checked without starting anything.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/sound/tone_sink_choice.h"
#include "model/entry.h"

// What main() does with the command line: start the program with its tones
// going to `tones`, answer one command of the line mode with its
// arguments, or print the texts and end with the status (help, version, a
// usage error).
struct CommandLine {
    bool start = false;
    ToneOutput tones = ToneOutput::device;
    const Entry* command = nullptr;
    std::vector<std::string_view> command_arguments;
    std::string standard_output;
    std::string standard_error;
    int exit_status = 0;
};

// An environment variable's value, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// Reads the arguments after the program's name; `version` is what
// --version prints after the name. Options come first; the first word that
// is not an option names a command of the line mode, with the words after
// it as that command's own.
//
// The sound choice is --sound=WHEN (or --sound WHEN), else
// ANTENNA_CALC_SOUND, else auto: the sound device in a local session, the
// bell in a remote one (SSH_CONNECTION or SSH_TTY set), where the device
// is on the far machine.
CommandLine read_command_line(const std::vector<std::string_view>& arguments, const EnvironmentLookup& environment,
                              std::string_view version);
