// Five-element Yagi: its frequency argument, the lengths of a design, the
// result screen's length figures with their captions, and the command-line
// answer.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/beam/length_figure.h"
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

// One length of the result screen: the caption the screen writes at
// (place.row, caption_column), which names the figure, and where the feet
// and inches stand.
struct YagiLengthRow {
    std::string_view caption;
    int caption_column;
    LengthPlace place;
    float YagiFigures::*length;
};

// The boom first, then the element table, then the spacing table.
inline constexpr std::array<YagiLengthRow, 10> kYagiLengthRows{{
    {"OVERALL BOOM LENGTH IS ->  ", 10, {18, 38, 44}, &YagiFigures::boom},
    {"REF =>", 56, {7, 63, 70}, &YagiFigures::reflector},
    {"DIV =>", 56, {8, 63, 70}, &YagiFigures::driven},
    {"D/1 =>", 56, {9, 63, 70}, &YagiFigures::director1},
    {"D/2 =>", 56, {10, 63, 70}, &YagiFigures::director2},
    {"D/3 =>", 56, {11, 63, 70}, &YagiFigures::director3},
    {"SP1 =>", 56, {16, 63, 70}, &YagiFigures::spacing1},
    {"SP2 =>", 56, {17, 63, 70}, &YagiFigures::spacing2},
    {"SP3 =>", 56, {18, 63, 70}, &YagiFigures::spacing3},
    {"SP4 =>", 56, {19, 63, 70}, &YagiFigures::spacing4},
}};

// Where a length's figure stands among the length figures: its row's place
// in kYagiLengthRows.
constexpr std::size_t yagi_length_place(float YagiFigures::*length) {
    std::size_t place = 0;
    while (place < kYagiLengthRows.size() && kYagiLengthRows[place].length != length) ++place;
    return place;
}

// The lengths as figures, in the order of kYagiLengthRows: each kept in
// inches and shown in feet and inches.
std::vector<Figure> yagi_length_figures(const YagiFigures& figures);

// "yagi FREQUENCY_MHZ".
extern const Entry kYagiEntry;
