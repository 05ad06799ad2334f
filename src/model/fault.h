// The arithmetic faults a figure can meet (division by zero, overflow, a
// function called outside its domain). Pure code raises them as an
// exception; the front end decides what a fault does: the screens show the
// fatal-error report, the command line prints one line.
#pragma once

#include <string_view>

enum class Fault {
    division_by_zero,       // "Division by zero"
    overflow,               // "Overflow"
    illegal_function_call,  // "Illegal function call"
};

// The message the fatal-error report shows for a fault.
std::string_view fault_message(Fault fault);

// What raise_fault throws.
struct ArithmeticFault {
    Fault fault;
};

// Throws ArithmeticFault. Never returns.
[[noreturn]] void raise_fault(Fault fault);
