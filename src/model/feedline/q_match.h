// The quarter-wave matching section (Q match): the characteristic
// impedance a quarter-wave section needs to join an antenna to a line, the
// figure of its result line, and the entry with the line command
// `q-match ANTENNA_OHMS LINE_OHMS`.
#pragma once

#include <string_view>
#include <vector>

#include "model/entry.h"

// The impedances the screen's fields and the command line take.
inline constexpr Argument kQMatchAntennaImpedance{.usage = "ANTENNA_OHMS", .name = "antenna impedance",
                                                  .unit = Unit::ohms, .range = {1, 2000}};
inline constexpr Argument kQMatchLineImpedance{.usage = "LINE_OHMS", .name = "line impedance",
                                               .unit = Unit::ohms, .range = {1, 999}};

// The impedance the section needs: the square root of the product of the
// two, the product held as a float.
struct QMatchFigures {
    float section_impedance = 0;  // ohms
};

QMatchFigures q_match_figures(float antenna_impedance, float line_impedance);

// The result line's one figure's code name.
inline constexpr std::string_view kQMatchSectionImpedance = "section_impedance";

// The result line's one figure: the section's impedance (ohms).
std::vector<Figure> q_match_result_figures(float antenna_impedance, float line_impedance);

extern const Entry kQMatchEntry;
