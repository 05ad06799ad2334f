// The answer for one design frequency.
#include "model/wire/frequency_answer.h"

#include <utility>

// Turns a single frequency argument into a titled report for whichever design supplies the figures
// function.
std::string frequency_title(std::string_view design_name, std::string_view frequency_text) {
    return std::string(design_name) + ": " + std::string(frequency_text) + " MHz";
}

float frequency_argument(std::span<const GivenArgument> arguments, const Argument& frequency) {
    expect_argument_count(arguments, 1);
    return arguments[0].number_as(frequency);
}

FigureReport frequency_answer(std::span<const GivenArgument> arguments, const Argument& frequency,
                              std::string_view design_name,
                              std::vector<Figure> (*figures)(float frequency_mhz)) {
    // This must come first: it checks that there is exactly one argument before arguments[0] is
    // read for the title. The title keeps the typed text, while the input and the figures use the
    // parsed number.
    const float frequency_mhz = frequency_argument(arguments, frequency);
    return {frequency_title(design_name, arguments[0].text), {number_input(frequency, frequency_mhz)},
            figures(frequency_mhz)};
}
