// Reading command-line arguments as the screens would take them.
#include "widgets/figure_report.h"

#include <algorithm>
#include <limits>

#include "model/arithmetic.h"
#include "model/number_text.h"

namespace {

// Digits with at most one ".", and at least one digit: what a user types
// into a numeric field, less the "/" that ends a number there.
bool is_plain_number(std::string_view text) {
    int digits = 0;
    int points = 0;
    for (const char character : text) {
        if (character >= '0' && character <= '9') {
            ++digits;
        } else if (character == '.') {
            ++points;
        } else {
            return false;
        }
    }
    return digits > 0 && points <= 1;
}

// The range bounds as the number text shows them, without its blanks.
std::string bound_text(float bound) {
    std::string text = number_text(bound);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

std::string figure_label(std::string_view screen_label) {
    // Arrows are runs of "-" or "=" ending in ">", and some captions open
    // with dashes: blanks, "-", "=" and ">" at either end are decoration.
    constexpr std::string_view kDecoration = " -=>";
    const std::size_t first = screen_label.find_first_not_of(kDecoration);
    if (first == std::string_view::npos) return {};
    const std::size_t last = screen_label.find_last_not_of(kDecoration);
    return std::string(screen_label.substr(first, last - first + 1));
}

float number_argument(std::string_view text, std::string_view name, float low, float high,
                      std::string_view unit) {
    std::string range = "(" + bound_text(low) + " to " + bound_text(high);
    if (!unit.empty()) range += " " + std::string(unit);
    range += ")";
    if (!is_plain_number(text)) {
        throw BadArgument{std::string(name) + ": \"" + std::string(text) + "\" is not a number " + range};
    }
    // A number beyond any float is out of range, not an overflow.
    const double parsed = parse_number(text);
    if (parsed > std::numeric_limits<float>::max()) {
        throw BadArgument{std::string(name) + ": " + std::string(text) + " is out of range " + range};
    }
    const float value = store(parsed);
    if (!(value >= low && value <= high)) {
        throw BadArgument{std::string(name) + ": " + std::string(text) + " is out of range " + range};
    }
    return value;
}

std::size_t choice_argument(std::string_view text, std::string_view name,
                            std::span<const std::string_view> words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (text == words[i]) return i;
    }
    std::string accepted;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) accepted += i + 1 == words.size() ? " or " : ", ";
        accepted += words[i];
    }
    throw BadArgument{std::string(name) + ": \"" + std::string(text) + "\" is not " + accepted};
}

void expect_argument_count(std::span<const std::string_view> arguments, std::size_t count) {
    if (arguments.size() != count) throw WrongArgumentCount{};
}
