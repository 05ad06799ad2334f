// The answer for one design frequency.
#include "model/wire/frequency_answer.h"

#include <utility>

// Builds the report for a command whose one argument is a frequency: the argument count is checked
// before the first argument is read, the parsed number goes to the caller's figures function, and
// the title keeps the text as typed.
std::string frequency_title(std::string_view design_name, std::string_view frequency_text) {
    return std::string(design_name) + ": " + std::string(frequency_text) + " MHz";
}

FigureReport frequency_answer(std::span<const std::string_view> arguments, const Argument& frequency,
                              std::string_view design_name,
                              std::vector<Figure> (*figures)(float frequency_mhz)) {
    expect_argument_count(arguments, 1);
    const float frequency_mhz = number_argument(arguments[0], frequency);
    return {frequency_title(design_name, arguments[0]), {number_input(frequency, frequency_mhz)},
            figures(frequency_mhz)};
}
