// What the answers of the wire entries share: reading a design frequency,
// naming it in the title as it was given, and the report of the figures
// for it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/arguments.h"
#include "model/given_arguments.h"
#include "model/figure.h"

// "Design name: 14.2 MHz", the frequency as it was given.
std::string frequency_title(std::string_view design_name, std::string_view frequency_text);

// The one argument, the design frequency: WrongArgumentCount unless there
// is exactly one, BadArgument outside the argument's range.
float frequency_argument(std::span<const GivenArgument> arguments, const Argument& frequency);

// The answer of an entry whose one argument is the design frequency: the
// title naming the design, the frequency as its input and the figures for
// it. WrongArgumentCount unless there is exactly one argument, BadArgument
// for a frequency outside the argument's range.
FigureReport frequency_answer(std::span<const GivenArgument> arguments, const Argument& frequency,
                              std::string_view design_name,
                              std::vector<Figure> (*figures)(float frequency_mhz));
