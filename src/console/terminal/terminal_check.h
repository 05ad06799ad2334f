// Whether standard input and output are a terminal this program can drive,
// checked before curses touches it so that a refusal is one clear line.
#pragma once

#include <string>

// The empty text when all is well; otherwise one line saying what is
// missing (not a terminal, TERM unset or unknown, a terminal that cannot
// place the cursor).
std::string terminal_problem();
