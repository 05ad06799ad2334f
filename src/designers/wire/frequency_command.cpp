// Reading a line command's one frequency argument.
#include "designers/wire/frequency_command.h"

#include "model/entry.h"

// Reads and names the single frequency that a line command takes.
float frequency_argument(std::span<const std::string_view> arguments, float low, float high) {
    // The count is checked first, so that arguments[0] exists when it is read.
    expect_argument_count(arguments, 1);
    return number_argument(arguments[0], "frequency", low, high, "MHz");
}

std::string frequency_title(std::string_view design_name, std::string_view frequency_text) {
    return std::string(design_name) + ": " + std::string(frequency_text) + " MHz";
}
