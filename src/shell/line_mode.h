// The command-line answers: `antenna-calc COMMAND ARGUMENTS` prints the
// figures of one designer or tool, without the terminal, as plain lines
// (in feet and inches, or metric) or as one JSON object.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/entry.h"
#include "shell/command_help.h"
#include "shell/entry_list.h"
#include "shell/options.h"
#include "shell/text_out.h"

// How the answer is written.
struct AnswerForm {
    OutputUnits units = OutputUnits::imperial;
    OutputFormat format = OutputFormat::text;
};

// The answer, or the status of a refusal already written on `err` (a bad
// argument as one line, status 2; an arithmetic fault, status 1).
// With the answer, the arguments as it read them, for the model.
struct Answered {
    std::optional<FigureReport> report;
    int status = 0;
    std::vector<GivenArgument> arguments{};
};
// A refusal is written for the answer's units (a length's range also as it
// may be typed in metric units, for a metric answer).
Answered answer_command(const Entry& command, std::span<const std::string> arguments, TextOut& err,
                        OutputUnits units = OutputUnits::imperial);

// Answers the command: the answer on `out` and status 0; a bad argument as
// one line on `err` and status 2; a wrong number of arguments as the
// command's usage on `err` and status 2; an arithmetic fault as one line on
// `err` and status 1.
int run_line_command(const Entry& command, std::span<const std::string> arguments, const AnswerForm& form,
                     TextOut& out, TextOut& err);

// The same for an answer already made (the modelling adds to it).
void write_answer(const Entry& command, const FigureReport& report, const AnswerForm& form, TextOut& out);
