// Numbers as text through std::to_chars: the same double always gives the
// same text, so end points shared by two wires print identically. Rounding
// goes through the same decimal text and back with std::from_chars.
#include "nec/nec_number_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

double read_back(const char* first, const char* last, double fallback) {
    double value = fallback;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc{} ? value : fallback;
}

}  // namespace

std::string nec_number_text(double x, int significant) {
    if (x == 0.0) return "0";
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::general, significant);
    return std::string(buffer.data(), result.ptr);
}

double nec_rounded(double x, int significant) {
    if (!std::isfinite(x) || x == 0.0) return x;
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::scientific, significant - 1);
    return read_back(buffer.data(), result.ptr, x);
}

double nec_rounded_places(double x, int decimals) {
    if (!std::isfinite(x) || x == 0.0 || std::abs(x) >= 1e15) return x;
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, decimals);
    const double value = read_back(buffer.data(), result.ptr, x);
    return value == 0.0 ? 0.0 : value;  // no negative zero
}
