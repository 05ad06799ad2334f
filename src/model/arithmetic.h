// Arithmetic conventions of the program: every variable is a float, every
// expression is evaluated in x87 extended precision (long double) and rounded
// to float when stored. Faults (division by zero, overflow, logarithm or root
// of a bad argument) are checked here explicitly and end the program with the
// fatal-error report; nothing relies on hardware traps.
#pragma once

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "figures depend on a 64-bit mantissa: long double must be x87 extended");
static_assert(std::numeric_limits<float>::is_iec559, "float must be IEEE single precision");

// The evaluation type of every formula.
using Real = long double;

// Rounds an evaluated value to float (nearest, ties to even), as when it is
// stored in a variable. A value beyond the float range is the "Overflow" fault.
float store(Real value);

// value / divisor; a zero divisor is the "Division by zero" fault and a
// result beyond the range of the evaluation type is the "Overflow" fault.
Real checked_divide(Real value, Real divisor);

// Natural logarithm; an argument that is not positive is the
// "Illegal function call" fault.
Real checked_log(Real value);

// Square root; a negative argument is the "Illegal function call" fault.
Real checked_sqrt(Real value);

// value raised to exponent; a result that is not finite is the "Overflow"
// fault, an undefined one (negative base, fractional exponent) is
// "Illegal function call".
Real checked_pow(Real value, Real exponent);

// Returns value after checking that it is finite ("Overflow" otherwise), for
// intermediate results of products and sums.
Real checked(Real value);
