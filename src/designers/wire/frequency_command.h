// What the line commands of the designers that ask only for a design
// frequency share: reading that one argument and naming it in the title.
#pragma once

#include <span>
#include <string>
#include <string_view>

// The frequency of a command with exactly one argument, in low..high MHz
// (WrongArgumentCount or BadArgument otherwise).
float frequency_argument(std::span<const std::string_view> arguments, float low, float high);

// "Design name: 14.2 MHz", the frequency as it was given.
std::string frequency_title(std::string_view design_name, std::string_view frequency_text);
