// The program's main loop: the three menus and the moves between them.
#pragma once

#include "widgets/program_variables.h"

// Clears the screen and runs MainMenu, WireMenu and ToolsMenu until "7" on
// MainMenu shows the exit screen and ends the program (by ProgramEnd).
[[noreturn]] void run_program(ProgramVariables& variables);

// The farewell screen; ends the program with it left on display.
[[noreturn]] void show_exit_screen();
