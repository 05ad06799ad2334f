// Ladder-line and coax impedance tool: the screens, the line figures and
// the command-line answer.
#pragma once

#include "model/entry.h"
#include "widgets/program_variables.h"

enum class LineKind { ladder, coax };

// The conductor size a line takes from a wire gauge's radius: the radius
// itself for ladder line, twice it (held as a float), the diameter, for
// coax.
float conductor_from_gauge(LineKind kind, float gauge_radius_inches);

// Whether the outer and inner dimensions make a line: ladder wires farther
// apart than twice their radius (nearer, they touch or overlap), a coax
// inner conductor narrower than its shield.
bool makes_a_line(LineKind kind, float outer_inches, float inner_inches);

struct LineFigures {
    float impedance = 0;  // ohms
};

// 276 log10(spacing / radius) for ladder line, 138 log10(shield / inner
// conductor) for air-spaced coax, in natural logarithms; the ratio goes
// into the logarithm unrounded.
LineFigures line_figures(LineKind kind, float outer_inches, float inner_inches);

// Writes wire_gauge (when a gauge is looked up), line_spacing (the spacing
// or the shield diameter) and ladder_line_impedance (ladder line only).
void line_impedance_tool(ProgramVariables& variables);

// line-impedance ladder|coax OUTER_IN INNER_IN|gauge:GAUGE
extern const Entry kLineImpedanceEntry;
