// Numbers as text for the NEC cards and for messages about a design.
#pragma once

#include <string>

// x with up to `significant` significant digits, trailing zeros dropped, in
// fixed or exponent notation as printf's %g would choose ("5.03", "1.5e-05",
// "58000000"); a negative zero is written "0".
std::string nec_number_text(double x, int significant);
