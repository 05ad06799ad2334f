// How numbers become text (the bare form and numeric templates such as
// "##.### mhz.") and how typed text becomes a number, plus the rounding
// operations the formulas use. Pure: writing to the screen is in
// number_writing.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/arithmetic.h"

// The bare text of x: sign position ("-" or a blank), up to 7 significant
// digits in fixed or exponent notation, one trailing blank.
std::string number_text(float x);

// The float's shortest decimal read back as a double: 14.2f gives 14.2,
// not 14.199999809265137 (a typed 0.05 in is then 1.27 mm exactly), and
// still reads back as 14.2f.
double shortest_decimal(float value);

// The value in fixed form with `decimals` places ("16.48"), through
// std::to_chars: the modelled lines' and the cut lengths' numbers.
std::string fixed_text(double value, int decimals);

// The template with its numeric field ("#" runs with an optional ".")
// replaced by x.
std::string format_number(std::string_view template_text, float x);

// The number a typed text spells; never fails (no number reads as 0). The
// caller stores it as float with store().
double parse_number(std::string_view text);

// The largest whole number not above x.
float floor_int(float x);
Real floor_int(Real x);

// The nearest 16-bit integer, exact halves to the even neighbour; a value
// outside -32768..32767 is the "Overflow" fault.
std::int16_t round_int(Real x);
