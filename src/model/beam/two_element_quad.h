// Two-element cubical quad: its frequency and spacing arguments, the lengths
// of a design, the result screen's figures by their code names
// (designers/beam shows them), and the command-line answer.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/entry.h"

// The design frequency, 0.5 to 500 MHz, and the spacing between the loops,
// 0.01 to 1 wavelength.
inline constexpr Argument kQuadFrequency = design_frequency_argument({0.5f, 500});
inline constexpr Argument kQuadSpacing{.usage = "SPACING_WAVELENGTHS",
                                       .name = "spacing",
                                       .unit = Unit::wavelengths,
                                       .range = {0.01f, 1}};

// The lengths of a two-element quad in feet, as stored.
struct QuadFigures {
    float loop_constant;  // loop wire in feet x MHz: 984 up to 50 MHz, 1005 above
    float spacing;        // between the two loops
    float reflector_loop;
    float reflector_arm;  // spreader centre to loop corner: the drill hole
    float driven_loop;
    float driven_arm;
    // Spreaders, each spanning two arms.
    float reflector_spreader;
    float driven_spreader;
};

// The lengths for a frequency in MHz and a spacing in wavelengths within
// the arguments' ranges.
QuadFigures two_element_quad_figures(float frequency, float spacing);

// A spreader's figure: its code name, the spreader and the arm its screen
// text is made from (doubled part by part).
struct QuadSpreader {
    std::string_view id;
    float QuadFigures::*spreader;
    float QuadFigures::*arm;
};

// The driven element's first, as its sketch is drawn.
inline constexpr std::array<QuadSpreader, 2> kQuadSpreaders{{
    {"driven_spreader", &QuadFigures::driven_spreader, &QuadFigures::driven_arm},
    {"reflector_spreader", &QuadFigures::reflector_spreader, &QuadFigures::reflector_arm},
}};

// A length of the result table: its code name and its length.
struct QuadTableLength {
    std::string_view id;
    float QuadFigures::*length;
};

inline constexpr std::array<QuadTableLength, 5> kQuadTableLengths{{
    {"spacing", &QuadFigures::spacing},
    {"reflector_loop", &QuadFigures::reflector_loop},
    {"reflector_drill_hole", &QuadFigures::reflector_arm},
    {"driven_loop", &QuadFigures::driven_loop},
    {"driven_drill_hole", &QuadFigures::driven_arm},
}};

// Where a table length's figure stands in the answer: after the spreaders,
// at its place in kQuadTableLengths.
constexpr std::size_t quad_table_place(float QuadFigures::*length) {
    std::size_t place = 0;
    while (place < kQuadTableLengths.size() && kQuadTableLengths[place].length != length) ++place;
    return kQuadSpreaders.size() + place;
}

// The spreaders' figures in the order of kQuadSpreaders, then the table's
// in the order of kQuadTableLengths; every length in feet.
std::vector<Figure> two_element_quad_spreader_figures(const QuadFigures& figures);
std::vector<Figure> two_element_quad_table_figures(const QuadFigures& figures);

// "cubical-quad FREQUENCY_MHZ SPACING_WAVELENGTHS".
extern const Entry kCubicalQuadEntry;
