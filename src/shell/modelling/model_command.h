// A command with the modelling options: the design's answer, its NEC-2 deck
// (--nec), and its modelled figures (--model, --sweep) through nec2c.
#pragma once

#include <span>
#include <string>

#include "shell/line_mode.h"
#include "nec2c/nec2c_runner.h"

struct ModelEnvironment {
    RunOptions run;        // how nec2c runs (found by the caller)
    bool nec2c_found = true;
    std::string missing;   // the message when not found
    bool unicode = false;  // the sweep's curve in block characters
};

// Answers with the modelling asked for. A tool refuses the modelling
// options, and a bad option value is refused, each as one line with status
// 2. Without nec2c the rule-of-thumb answer is printed and one line on `err`
// says what modelling needs, status 1; a failed run says why, status 1.
int run_modelled_command(const Entry& command, std::span<const std::string> arguments, const AnswerForm& form,
                         const ModellingRequest& request, const ModelEnvironment& environment, TextOut& out,
                         TextOut& err);
