// The text a command-line answer prints, gathered in memory and written
// like a stream. Not a std::ostream: building the first C++ stream sets up
// the standard locale with all its facets, which in a fresh process costs
// more than the whole of a plain answer; an answer only ever needs text,
// characters and counts.
#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

class TextOut {
public:
    TextOut& operator<<(std::string_view text) {
        text_.append(text);
        return *this;
    }
    TextOut& operator<<(char character) {
        text_.push_back(character);
        return *this;
    }
    // A count in decimal.
    template <std::integral Number>
        requires(!std::same_as<Number, char> && !std::same_as<Number, bool>)
    TextOut& operator<<(Number number) {
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        text_.append(digits, written.ptr);
        return *this;
    }

    // All written so far.
    const std::string& str() const { return text_; }

private:
    std::string text_;
};
