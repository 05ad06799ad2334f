// Five-element Yagi: its frequency argument, the lengths of a design, the
// result screen's length figures with their captions, and the command-line
// answer.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/entry.h"

// The design frequency, 1.8 to 1300 MHz.
inline constexpr Argument kYagiFrequency = design_frequency_argument({1.8f, 1300});

// Every length of a five-element Yagi in inches, as stored; the screen
// shows each in whole feet and inches.
struct YagiFigures {
    float reflector;
    float driven;
    float director1;
    float director2;
    float director3;
    float spacing1;  // reflector to driven element
    float spacing2;  // driven element to director 1
    float spacing3;  // director 1 to director 2
    float spacing4;  // director 2 to director 3
    float boom;      // the four spacings and a foot of overhang
};

// The lengths for a frequency in MHz within kYagiFrequency's range.
YagiFigures yagi_figures(float frequency);

// One length of the result screen: its figure's code name and its length.
struct YagiLength {
    std::string_view id;
    float YagiFigures::*length;
};

// The boom first, then the element table, then the spacing table.
inline constexpr std::array<YagiLength, 10> kYagiLengths{{
    {"boom", &YagiFigures::boom},
    {"reflector", &YagiFigures::reflector},
    {"driven", &YagiFigures::driven},
    {"director1", &YagiFigures::director1},
    {"director2", &YagiFigures::director2},
    {"director3", &YagiFigures::director3},
    {"spacing1", &YagiFigures::spacing1},
    {"spacing2", &YagiFigures::spacing2},
    {"spacing3", &YagiFigures::spacing3},
    {"spacing4", &YagiFigures::spacing4},
}};

// Where a length's figure stands among the length figures: its place in
// kYagiLengths.
constexpr std::size_t yagi_length_place(float YagiFigures::*length) {
    std::size_t place = 0;
    while (place < kYagiLengths.size() && kYagiLengths[place].length != length) ++place;
    return place;
}

// The lengths as figures, in the order of kYagiLengths: each kept in
// inches (the screen shows it in feet and inches).
std::vector<Figure> yagi_length_figures(const YagiFigures& figures);

// "yagi FREQUENCY_MHZ".
extern const Entry kYagiEntry;
