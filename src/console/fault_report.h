// The fatal-error report: what an arithmetic fault does on the screen.
#pragma once

#include <functional>

#include "model/fault.h"

// Shows the fatal-error report on the active console: the fault's message,
// then "Hit any key to return to system", waits for one key and ends the
// program (ProgramEnd, fatal_error). Never returns.
[[noreturn]] void show_fault_report(Fault fault);

// Runs `screens`; an arithmetic fault raised inside it shows the fatal-error
// report over what the screen shows at that moment.
void run_with_fault_report(const std::function<void()>& screens);
