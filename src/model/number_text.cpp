// Number text: the bare form and numeric templates that every figure on the
// screen passes through, the reading of typed numbers, and the rounding
// operations of the formulas. Both output forms start from the same digit
// string: the float's magnitude written with 16 significant digits, then cut
// at the place the form asks for, where only the first dropped digit decides.

#include "model/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "model/fault.h"

namespace {

constexpr int kFullDigitCount = 16;

// The magnitude of a float as 16 significant decimal digits.
struct FullDigits {
    bool zero = true;
    std::array<char, kFullDigitCount> digits{};  // digits[0] is not '0' unless zero
    int first_place = 0;                           // power of ten of digits[0]
};

// A rounded magnitude: digits × 10^exponent, no leading zero, trailing zeros
// stripped, at least one digit; zero is "0" with exponent 0.
struct DigitString {
    std::string digits = "0";
    int exponent = 0;

    bool is_zero() const { return digits == "0"; }
    int size() const { return static_cast<int>(digits.size()); }
    // Power of ten of the first digit.
    int leading_place() const { return exponent + size() - 1; }
    // The digit standing at 10^place ('0' outside the string).
    char digit_at(int place) const {
        const int index = leading_place() - place;
        return index >= 0 && index < size() ? digits[static_cast<std::size_t>(index)] : '0';
    }
};

// A non-finite float never comes out of store(); one that reaches the screen
// anyway is faulted the way store() faults it.
void require_finite(float x) {
    if (std::isnan(x)) raise_fault(Fault::illegal_function_call);
    if (std::isinf(x)) raise_fault(Fault::overflow);
}

FullDigits full_digits(float x) {
    FullDigits full;
    const double magnitude = std::fabs(static_cast<double>(x));
    if (magnitude == 0) return full;

    // "d.ddddddddddddddde±XX": 1 + 15 digits and the power of the first.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, kFullDigitCount - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    std::size_t out = 0;
    std::size_t pos = 0;
    for (; pos < text.size() && text[pos] != 'e'; ++pos) {
        if (text[pos] != '.') full.digits[out++] = text[pos];
    }
    std::size_t exponent_start = pos + 1;
    if (exponent_start < text.size() && text[exponent_start] == '+') ++exponent_start;
    std::from_chars(text.data() + exponent_start, text.data() + text.size(), full.first_place);
    full.zero = false;
    return full;
}

DigitString strip_trailing_zeros(std::string digits, int exponent) {
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    return DigitString{std::move(digits), exponent};
}

// The digits down to the place 10^lowest_place; the first dropped digit
// rounds the kept ones up (5 to 9) or leaves them (0 to 4).
DigitString round_at_place(const FullDigits& full, int lowest_place) {
    if (full.zero) return DigitString{};
    const int kept = full.first_place - lowest_place + 1;
    if (kept >= kFullDigitCount) {
        return strip_trailing_zeros(std::string(full.digits.begin(), full.digits.end()),
                                    full.first_place - (kFullDigitCount - 1));
    }
    if (kept <= 0) {
        // Only a first digit right after the last kept place can make a unit.
        if (kept == 0 && full.digits[0] >= '5') return DigitString{"1", lowest_place};
        return DigitString{};
    }
    std::string digits(full.digits.begin(), full.digits.begin() + kept);
    if (full.digits[static_cast<std::size_t>(kept)] >= '5') {
        std::size_t index = digits.size();
        while (index > 0 && digits[index - 1] == '9') digits[--index] = '0';
        if (index == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[index - 1];
        }
    }
    return strip_trailing_zeros(std::move(digits), lowest_place);
}

DigitString round_significant(const FullDigits& full, int significant_digits) {
    return round_at_place(full, full.first_place - significant_digits + 1);
}

// "E", the sign and at least two digits of the power of ten.
std::string exponent_text(int exponent) {
    std::string text = exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
    return text;
}

// Where the numeric field of a template lies: a run of "#" with an optional
// "." and more "#", or a "." followed by "#".
struct Field {
    std::size_t start = 0;
    std::size_t end = 0;
    int integer_positions = 0;
    bool has_point = false;
    int decimal_positions = 0;
};

bool find_field(std::string_view template_text, Field& field) {
    std::size_t pos = 0;
    for (; pos < template_text.size(); ++pos) {
        if (template_text[pos] == '#') break;
        if (template_text[pos] == '.' && pos + 1 < template_text.size() &&
            template_text[pos + 1] == '#') {
            break;
        }
    }
    if (pos == template_text.size()) return false;
    field.start = pos;
    while (pos < template_text.size() && template_text[pos] == '#') {
        ++field.integer_positions;
        ++pos;
    }
    if (pos < template_text.size() && template_text[pos] == '.') {
        field.has_point = true;
        ++pos;
        while (pos < template_text.size() && template_text[pos] == '#') {
            ++field.decimal_positions;
            ++pos;
        }
    }
    field.end = pos;
    return true;
}

void append_places(std::string& text, const DigitString& value, int highest_place,
                   int lowest_place) {
    for (int place = highest_place; place >= lowest_place; --place) {
        text += value.digit_at(place);
    }
}

// The field in exponent form, for a value far too wide for its integer
// positions: a sign position, I - 1 digits before the point, the decimals,
// and the power of ten that makes the value right.
void append_exponent_field(std::string& text, const FullDigits& full, bool negative,
                           const Field& field) {
    int before_point = field.integer_positions > 1 ? field.integer_positions - 1 : 0;
    // A field of one position and no point would show no digit at all.
    if (before_point == 0 && !field.has_point) before_point = 1;
    const int significant = before_point + field.decimal_positions;
    const DigitString mantissa = round_significant(full, significant);
    const int top = mantissa.leading_place();

    text += '%';
    text += negative ? '-' : ' ';
    append_places(text, mantissa, top, top - before_point + 1);
    if (field.has_point) {
        text += '.';
        append_places(text, mantissa, top - before_point, top - significant + 1);
    }
    text += exponent_text(top - before_point + 1);
}

}  // namespace

std::string number_text(float x) {
    require_finite(x);
    std::string text = x < 0 ? "-" : " ";
    const DigitString value = round_significant(full_digits(x), 7);
    const int n = value.size();
    const int e = value.exponent;
    const std::string& digits = value.digits;

    if (-e <= 7 && e + n <= 7) {
        if (e >= 0) {
            text += digits;
            text.append(static_cast<std::size_t>(e), '0');
        } else if (e > -n) {
            const auto before_point = static_cast<std::size_t>(n + e);
            text += digits.substr(0, before_point);
            text += '.';
            text += digits.substr(before_point);
        } else {
            text += '.';
            text.append(static_cast<std::size_t>(-(e + n)), '0');
            text += digits;
        }
    } else {
        text += digits[0];
        if (n > 1) {
            text += '.';
            text += digits.substr(1);
        }
        text += exponent_text(e + n - 1);
    }
    text += ' ';
    return text;
}

std::string format_number(std::string_view template_text, float x) {
    Field field;
    // The templates are constants of the program: one without a field is a
    // fault of the calling code.
    if (!find_field(template_text, field)) raise_fault(Fault::illegal_function_call);
    require_finite(x);

    const bool negative = x < 0;
    const FullDigits full = full_digits(x);
    const int lowest_place = field.has_point ? -field.decimal_positions : 0;
    const DigitString value = round_at_place(full, lowest_place);
    const int k = value.is_zero() ? 0 : std::max(0, value.size() + value.exponent);
    const int width = k + (negative ? 1 : 0);
    const int positions = field.integer_positions;

    std::string text(template_text.substr(0, field.start));
    if (width > positions + 4) {
        append_exponent_field(text, full, negative, field);
    } else {
        if (width <= positions) {
            const bool zero_before_point = k == 0 && width < positions;
            text.append(static_cast<std::size_t>(positions - width - (zero_before_point ? 1 : 0)),
                        ' ');
            if (negative) text += '-';
            if (zero_before_point) text += '0';
        } else {
            // Too wide by 1 to 4: the field grows to the right.
            text += '%';
            if (negative) text += '-';
        }
        append_places(text, value, k - 1, 0);
        if (field.has_point) {
            text += '.';
            append_places(text, value, -1, lowest_place);
        }
    }
    text += template_text.substr(field.end);
    return text;
}

double parse_number(std::string_view text) {
    constexpr std::size_t kSignificantLimit = 18;
    // Exponents are saturated here, far beyond the double range, so that
    // any number of exponent digits cannot overflow the count.
    constexpr std::int64_t kExponentLimit = 1'000'000;

    std::string spelled;  // the text without blanks
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') spelled += c;
    }

    std::size_t pos = 0;
    const auto at = [&](char wanted) { return pos < spelled.size() && spelled[pos] == wanted; };
    const auto at_digit = [&] {
        return pos < spelled.size() && spelled[pos] >= '0' && spelled[pos] <= '9';
    };

    bool negative = false;
    if (at('+') || at('-')) negative = spelled[pos++] == '-';

    // The value is significant × 10^power; leading zeros are no significant
    // digits, digits past the 18th before the point only raise the power.
    std::string significant;
    std::int64_t power = 0;
    bool after_point = false;
    for (;; ++pos) {
        if (at('.') && !after_point) {
            after_point = true;
            continue;
        }
        if (!at_digit()) break;
        const char digit = spelled[pos];
        if (significant.empty() && digit == '0') {
            if (after_point) --power;
        } else if (significant.size() < kSignificantLimit) {
            significant += digit;
            if (after_point) --power;
        } else if (!after_point) {
            ++power;
        }
    }
    if (significant.empty()) return 0.0;  // no digit, or only zeros

    if (at('E') || at('e') || at('D') || at('d')) {
        ++pos;
        bool exponent_negative = false;
        if (at('+') || at('-')) exponent_negative = spelled[pos++] == '-';
        std::int64_t exponent = 0;
        for (; at_digit(); ++pos) {
            exponent = std::min(exponent * 10 + (spelled[pos] - '0'), kExponentLimit);
        }
        power += exponent_negative ? -exponent : exponent;
    }

    const std::string normalised = significant + 'e' + std::to_string(power);
    double magnitude = 0.0;
    const auto result =
        std::from_chars(normalised.data(), normalised.data() + normalised.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the double range: infinity, which store() reports as the
        // "Overflow" fault; below it: zero.
        const bool too_large = static_cast<std::int64_t>(significant.size()) + power > 0;
        magnitude = too_large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

float floor_int(float x) { return std::floor(x); }

Real floor_int(Real x) { return std::floor(x); }

std::int16_t round_int(Real x) {
    if (std::isnan(x)) raise_fault(Fault::overflow);
    Real nearest = std::floor(x);
    const Real fraction = x - nearest;  // exact: both share x's binary places
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(nearest, 2.0L) != 0)) nearest += 1;
    if (nearest < -32768 || nearest > 32767) raise_fault(Fault::overflow);
    return static_cast<std::int16_t>(nearest);
}

std::string fixed_text(double value, int decimals) {
    std::array<char, 64> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    if (written.ec == std::errc{}) return std::string(buffer.data(), written.ptr);
    // Too wide for 64 characters (1e308 to two places): exponent form,
    // never cut.
    const auto general =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 7);
    return std::string(buffer.data(), general.ptr);
}

double shortest_decimal(float value) {
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    double read = 0;
    std::from_chars(buffer.data(), written.ptr, read);
    return read;
}
