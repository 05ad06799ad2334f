// What the help says of the commands, made from the list of entries: the
// list for --help, each command's usage and its own help with every
// argument's unit and range, and the shell completion scripts.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "model/entry.h"

// Each form of each command's arguments on a line, then what it answers.
void print_command_list(std::ostream& out);

// "Usage: antenna-calc NAME ARGUMENTS", a line for each form.
void print_command_usage(const Entry& command, std::ostream& out);

// The command's usage, what it answers, and each argument: what it is, its
// unit and range, or the words it takes.
std::string command_help(const Entry& command);

// The completion script for "bash" or "zsh".
std::string completion_script(std::string_view shell);
