// Start-up: opens the terminal, runs the menus, and gives the terminal back
// however the program ends.
#include <cstdio>
#include <string>

#include "console/console.h"
#include "console/terminal/terminal_backend.h"
#include "shell/menus.h"

int main() {
    std::string problem;
    std::unique_ptr<TerminalBackend> terminal = TerminalBackend::open(problem);
    if (!terminal) {
        std::fprintf(stderr, "antenna-calc: %s\n", problem.c_str());
        return 1;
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
