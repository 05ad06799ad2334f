// Numbers as text through std::to_chars: the same double always gives the
// same text, so end points shared by two wires print identically.
#include "nec/nec_number_text.h"

#include <array>
#include <charconv>

std::string nec_number_text(double x, int significant) {
    if (x == 0.0) return "0";
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::general, significant);
    return std::string(buffer.data(), result.ptr);
}
