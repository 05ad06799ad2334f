// The faults that end the program with the fatal-error report.
#pragma once

#include <string_view>

enum class Fault {
    division_by_zero,       // "Division by zero"
    overflow,               // "Overflow"
    illegal_function_call,  // "Illegal function call"
};

// The message the fatal-error report shows for a fault.
std::string_view fault_message(Fault fault);

// Thrown by raise_fault when no console is active (the command-line
// answers compute without a screen): the caller reports the fault itself.
struct FaultWithoutConsole {
    Fault fault;
};

// Shows the fatal-error report on the active console: the fault's message,
// then "Hit any key to return to system", waits for one key and ends the
// program. Never returns.
[[noreturn]] void raise_fault(Fault fault);
