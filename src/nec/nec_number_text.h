// Numbers as text for the NEC cards and for messages about a design, and
// numbers rounded to the digits they hold, so that a figure written as the
// shortest text that reads back as it carries no noise past them.
#pragma once

#include <string>

// x with up to `significant` significant digits, trailing zeros dropped, in
// fixed or exponent notation as printf's %g would choose ("5.03", "1.5e-05",
// "58000000"); a negative zero is written "0".
std::string nec_number_text(double x, int significant);

// The significant digits a single-precision figure holds: a double computed
// from floats is good to this many and no more.
inline constexpr int kSinglePrecisionDigits = 7;

// x rounded to `significant` significant digits: the double nearest the
// decimal nec_number_text(x, significant) writes (14.199999809265137 to 7
// digits is 14.2). Infinities and NaN come back as they are.
double nec_rounded(double x, int significant);

// x rounded to `decimals` places after the point (11.600000000000001 to 2
// places is 11.6).
double nec_rounded_places(double x, int decimals);
