// Numbers as the modelled lines write them.
#include "shell/modelling/model_numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

std::string model_printed(const char* format, double value) {
    std::array<char, 64> text{};
    const int length = std::snprintf(text.data(), text.size(), format, value);
    // snprintf returns the length the whole text needs, without its terminator, so 64 already
    // means it was cut. 1e308 in "%.2f" needs 312 characters and becomes "1e+308".
    if (length >= static_cast<int>(text.size())) std::snprintf(text.data(), text.size(), "%.6g", value);
    return text.data();
}

std::string significant_text(double value, int digits) {
    // Zero, infinity and NaN have no usable logarithm for the magnitude below.
    if (!std::isfinite(value) || value == 0) return model_printed("%g", value);
    // Rounding down, not towards zero, matters below 1: 0.05012 has logarithm -1.3 and magnitude
    // -2, so 4 digits need 5 decimals.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const int decimals = std::max(0, digits - 1 - magnitude);
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    // Rounding may carry into one more digit (9.9996 to 4 digits is 10.000).
    const std::string written = text.data();
    // 9.9996 to 4 digits has magnitude 0 and reads back as 10, so one decimal is dropped: "10.00".
    if (decimals > 0 && std::abs(std::stod(written)) >= std::pow(10.0, magnitude + 1)) {
        std::snprintf(text.data(), text.size(), "%.*f", decimals - 1, value);
    }
    return text.data();
}

std::string model_mhz_text(double mhz) { return model_printed("%.4f", mhz) + " MHz"; }

std::string model_swr_text(double swr) { return std::isfinite(swr) ? model_printed("%.2f", swr) : "infinite"; }

std::string model_impedance_text(double resistance_ohm, double reactance_ohm) {
    return model_printed("%.1f", resistance_ohm) + (reactance_ohm < 0 ? " - j" : " + j") +
           model_printed("%.1f", std::abs(reactance_ohm)) + " ohms";
}
