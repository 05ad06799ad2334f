// Start-up: reads the command line; answers a command of the line mode, or
// opens the terminal, runs the menus, and gives the terminal back however
// the program ends.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/terminal/terminal_backend.h"
#include "shell/line_mode.h"
#include "nec2c/nec2c_engine.h"
#include "shell/modelling/model_command.h"
#include "shell/modelling/model_page.h"
#include "shell/modelling/model_text.h"
#include "nec2c/nec2c_location.h"
#include "shell/menus.h"
#include "shell/options.h"
#include "shell/text_out.h"

#ifndef ANTENNA_CALC_VERSION
#error "the build defines ANTENNA_CALC_VERSION, the project's version"
#endif

namespace {

// Help, version and usage errors, with no terminal needed. A failed write
// (standard output closed or full) is an error too, as for any command.
int print_and_end(const CommandLine& command_line) {
    std::fputs(command_line.standard_output.c_str(), stdout);
    std::fputs(command_line.standard_error.c_str(), stderr);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "antenna-calc: cannot write to standard output: %s\n", std::strerror(errno));
        return 1;
    }
    return command_line.exit_status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLine command_line =
        read_command_line(arguments, [](const char* name) -> const char* { return std::getenv(name); },
                          ANTENNA_CALC_VERSION);
    if (command_line.command != nullptr) {
        // A command-line answer: no terminal, no sound, plain lines.
        TextOut output;
        TextOut errors;
        CommandLine answered;
        const AnswerForm form{command_line.units, command_line.format};
        if (command_line.modelling.any()) {
            ModelEnvironment environment;
            const Nec2cLocation nec2c = locate_nec2c();
            environment.nec2c_found = nec2c.found;
            environment.run.program = nec2c.program;
            environment.missing = nec2c_missing_message(nec2c);
            // ANTENNA_CALC_NEC2C_JOBS caps the nec2c runs at a time (1: one
            // process for a whole sweep), else one a core.
            if (command_line.nec2c_jobs) environment.run.parallel = *command_line.nec2c_jobs;
            environment.unicode = utf8_locale(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
            // The answer waits until the model is done: a progress line on
            // standard error may show meanwhile, and no half answer.
            answered.exit_status = run_modelled_command(*command_line.command, command_line.command_arguments, form,
                                                        command_line.modelling, environment, output, errors);
        } else {
            answered.exit_status =
                run_line_command(*command_line.command, command_line.command_arguments, form, output, errors);
        }
        answered.standard_output = output.str();
        answered.standard_error = errors.str();
        return print_and_end(answered);
    }
    if (!command_line.start) return print_and_end(command_line);

    std::string problem;
    std::unique_ptr<TerminalBackend> terminal = TerminalBackend::open(problem, command_line.tones);
    if (!terminal) {
        std::fprintf(stderr, "antenna-calc: %s\n", problem.c_str());
        return 1;
    }
    if (command_line.model_pages) {
        // The model pages' runs: nec2c as the command line finds it, no
        // progress line (the page says it runs), stopped through their
        // cancel descriptor under the terminal's one signal watch.
        const Nec2cLocation nec2c = locate_nec2c();
        RunOptions run;
        run.program = nec2c.program;
        run.progress_fd = -1;
        if (command_line.nec2c_jobs) run.parallel = *command_line.nec2c_jobs;
        open_model_pages({*command_line.model_pages,
                          [run](int cancel_fd) -> std::unique_ptr<NecEngine> {
                              RunOptions options = run;
                              options.cancel_fd = cancel_fd;
                              return std::make_unique<Nec2cEngine>(options);
                          },
                          !nec2c.found});
    }
    int status = 0;
    bool leave_screen = true;
    {
        Console console(*terminal);
        ProgramVariables variables;
        try {
            run_program(variables);
        } catch (const ProgramEnd& end) {
            status = end.exit_status;
            leave_screen = end.reason != ProgramEnd::Reason::signal;
        }
        terminal->finish(console.screen(), leave_screen);
    }
    return status;
}
