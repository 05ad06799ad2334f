// The terminal check, on the terminfo database. Kept apart because term.h
// defines a macro for every capability name.
#include "console/terminal/terminal_check.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

std::string terminal_problem() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        // Without one the commands still answer: the refusal points to them.
        return "standard input and output must be a terminal; "
               "for the commands that answer without one, see antenna-calc --help";
    }
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') {
        return "TERM is not set; it must name the terminal type (for example xterm-256color)";
    }
    int status = 0;
    if (setupterm(term, STDOUT_FILENO, &status) != OK) {
        if (status == 0) return std::string("unknown terminal type \"") + term + "\" (TERM)";
        return "the terminal description database cannot be found";
    }
    const char* placing = tigetstr("cup");
    const bool addressable = placing != nullptr && placing != reinterpret_cast<char*>(-1) &&
                             tigetflag("hc") <= 0 && tigetflag("gn") <= 0;
    del_curterm(cur_term);
    if (!addressable) {
        return std::string("the terminal \"") + term +
               "\" cannot place the cursor; a full-screen terminal of at least 80x25 is needed";
    }
    return {};
}
