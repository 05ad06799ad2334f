// The numbers of the modelled lines, for the writers beside model_text.cpp:
// a printf form that falls back to exponent form when too wide, a value to
// a count of significant digits in fixed form, and a frequency.
#pragma once

#include <string>

// The value in `format` (one double conversion), or in "%.6g" where that
// would be wider than 63 characters (nec2c may give 1e308).
std::string model_printed(const char* format, double value);

// The value to `digits` significant digits in fixed form ("1.234",
// "123.4", "0.05012", "12340"): a part's value, never in exponent form.
std::string significant_text(double value, int digits);

// "14.2000 MHz".
std::string model_mhz_text(double mhz);

// "2.05", or "infinite" for an SWR that is not finite.
std::string model_swr_text(double swr);

// "69.0 - j30.3 ohms".
std::string model_impedance_text(double resistance_ohm, double reactance_ohm);
