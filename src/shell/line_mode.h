// The command-line answers: `antenna-calc COMMAND ARGUMENTS` prints the
// figures of one designer or tool as plain lines, without the terminal.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

#include "model/entry.h"
#include "shell/entry_list.h"

// Answers the command: the title and one "label: text" line per figure on
// `out` and status 0; a bad argument as one line on `err` and status 2; a
// wrong number of arguments as the command's usage on `err` and status 2;
// an arithmetic fault as one line on `err` and status 1.
int run_line_command(const Entry& command, std::span<const std::string_view> arguments,
                     std::ostream& out, std::ostream& err);

// "Usage: antenna-calc NAME ARGUMENTS", a line for each form of the
// arguments (forms are separated by " | " in LineCommand::arguments).
void print_command_usage(const Entry& command, std::ostream& out);

// The list of commands for --help: each form of a command's arguments on a
// line, then what it answers.
void print_command_list(std::ostream& out);
