// Two-element cubical quad: its frequency and spacing arguments, the lengths
// of a design, the result screen's figures with their captions, and the
// command-line answer.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/beam/length_figure.h"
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

// A spreader's figure beside its sketch: the caption (its arrow follows it
// at the cursor) and the loop's name above the cross, which together name
// the figure, and where its feet and inches stand.
struct QuadSpreaderRow {
    int caption_row;
    int caption_column;
    std::string_view caption;
    int name_row;
    int name_column;
    std::string_view name;
    LengthPlace place;
    float QuadFigures::*spreader;
    float QuadFigures::*arm;  // the screen doubles its feet and inches apart
};

// The driven element's sketch first, as drawn.
inline constexpr std::array<QuadSpreaderRow, 2> kQuadSpreaderRows{{
    {11, 38, "LENGTH OF SPREADER V/H   ", 3, 58, "DRIVEN ELEMENT", {13, 42, 52},
     &QuadFigures::driven_spreader, &QuadFigures::driven_arm},
    {11, 3, "LENGTH OF SPREADER V/H  ", 3, 26, "REFLECTOR", {13, 7, 18},
     &QuadFigures::reflector_spreader, &QuadFigures::reflector_arm},
}};

// One row of the table: its caption at kQuadTableCaptionColumn, then from
// kQuadTableFigureColumn the feet through the row's template and the inches
// right after them. Rows 16 and 19 stay empty.
struct QuadTableRow {
    int row;
    std::string_view caption;
    std::string_view feet_template;
    float QuadFigures::*length;
};

inline constexpr std::array<QuadTableRow, 5> kQuadTableRows{{
    {15, "SPACING IN WAVELENGTH             ->  ", "### FT.", &QuadFigures::spacing},
    {17, "WIRE LENGTH FOR REFLECTOR          ->  ", "#### FT.", &QuadFigures::reflector_loop},
    {18, "DRILL HOLE IN REFLECTOR ELEMENT AT ->  ", "### FT.", &QuadFigures::reflector_arm},
    {20, "WIRE LENGTH FOR DRIVEN ELEMENT     ->  ", "###.# FT.", &QuadFigures::driven_loop},
    {21, "DRILL HOLE IN DRIVEN ELEMENT AT    ->  ", "### FT.", &QuadFigures::driven_arm},
}};
inline constexpr int kQuadTableCaptionColumn = 10;
inline constexpr int kQuadTableFigureColumn = 53;

// Where a table length's figure stands in the answer: after the spreaders,
// at its row's place in kQuadTableRows.
constexpr std::size_t quad_table_place(float QuadFigures::*length) {
    std::size_t place = 0;
    while (place < kQuadTableRows.size() && kQuadTableRows[place].length != length) ++place;
    return kQuadSpreaderRows.size() + place;
}

// The spreaders' figures in the order of kQuadSpreaderRows, then the
// table's in the order of kQuadTableRows; every length in feet, shown in
// feet and inches.
std::vector<Figure> two_element_quad_spreader_figures(const QuadFigures& figures);
std::vector<Figure> two_element_quad_table_figures(const QuadFigures& figures);

// "cubical-quad FREQUENCY_MHZ SPACING_WAVELENGTHS".
extern const Entry kCubicalQuadEntry;
