// The command line: what the program is asked to do before it opens the
// terminal. Reading it is a pure function of the arguments and the
// environment, so every case can be checked without starting anything.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What main() does with the command line: start the program, or print the
// texts and end with the status (help, version, a usage error).
struct CommandLine {
    bool start = false;
    std::string standard_output;
    std::string standard_error;
    int exit_status = 0;
};

// An environment variable's value, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// Reads the arguments after the program's name; `version` is what
// --version prints after the name. Options come first; the first word that
// is not an option would name a command, with the words after it as that
// command's own.
CommandLine read_command_line(const std::vector<std::string_view>& arguments, const EnvironmentLookup& environment,
                              std::string_view version);
