// The fault messages, and raising a fault.
#include "model/fault.h"

// Maps each fault to its message and throws it as ArithmeticFault; a value outside the enumeration
// falls to the last return.
std::string_view fault_message(Fault fault) {
    switch (fault) {
        case Fault::division_by_zero: return "Division by zero";
        case Fault::overflow: return "Overflow";
        case Fault::illegal_function_call: return "Illegal function call";
    }
    return "Illegal function call";
}

void raise_fault(Fault fault) { throw ArithmeticFault{fault}; }
