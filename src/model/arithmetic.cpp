// Checked arithmetic: each fault ends the program with the fatal-error report.
#include "model/arithmetic.h"

#include <cmath>

#include "model/fault.h"

float store(Real value) {
    if (std::isnan(value)) raise_fault(Fault::illegal_function_call);
    if (std::isinf(value)) raise_fault(Fault::overflow);
    const float stored = static_cast<float>(value);
    // A finite Real can still exceed float: 1e39 passes the first two tests and becomes infinite
    // only in the conversion.
    if (std::isinf(stored)) raise_fault(Fault::overflow);
    return stored;
}

Real checked_divide(Real value, Real divisor) {
    // Testing the divisor first makes 0 / 0 a division by zero instead of the NaN fault that
    // checked would raise.
    if (divisor == 0) raise_fault(Fault::division_by_zero);
    return checked(value / divisor);
}

Real checked_log(Real value) {
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negatives.
    if (!(value > 0)) raise_fault(Fault::illegal_function_call);
    return checked(std::log(value));
}

Real checked_sqrt(Real value) {
    if (value < 0 || std::isnan(value)) raise_fault(Fault::illegal_function_call);
    return checked(std::sqrt(value));
}

Real checked_pow(Real value, Real exponent) {
    // std::pow gives infinity for zero to a negative power, which checked would report as an
    // overflow, so this case is caught beforehand.
    if (value == 0 && exponent < 0) raise_fault(Fault::division_by_zero);
    const Real result = std::pow(value, exponent);
    if (std::isnan(result)) raise_fault(Fault::illegal_function_call);
    return checked(result);
}

Real checked(Real value) {
    if (std::isnan(value)) raise_fault(Fault::illegal_function_call);
    if (std::isinf(value)) raise_fault(Fault::overflow);
    return value;
}
