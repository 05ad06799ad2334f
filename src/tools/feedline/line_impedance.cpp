// Ladder-line and coax impedance: 276 log10(spacing / radius) for open-wire
// line, 138 log10(shield / inner conductor) for air-spaced coax. The
// conductor may come from a wire gauge looked up first. A pair of
// dimensions that makes no line (wires that touch, an inner conductor as
// wide as its shield) is read again from the first dimension.
#include "tools/feedline/line_impedance.h"

#include <string>

#include "console/arithmetic.h"
#include "console/console.h"
#include "console/number_writing.h"
#include "tools/feedline/wire_gauge.h"
#include "widgets/box.h"
#include "widgets/marked_field.h"
#include "widgets/placement.h"
#include "widgets/yes_no.h"

namespace {

// The impedance formulas in natural logarithms: 276 / ln 10 for two
// parallel wires, 138 / ln 10 for an air-spaced coaxial line.
constexpr float kLadderOhmsPerNeper = 119.86528f;
constexpr float kCoaxOhmsPerNeper = 59.93264f;

// Markers, then "in." behind them, then the field: the dimension fields of
// this tool are typed in inches.
float read_inches(const MarkedField& field, int inches_column) {
    draw_field_markers(field);
    write_line_at(field.row, inches_column, "in.");
    return read_field_value(field);
}

float impedance_of(float ohms_per_neper, float outer, float inner) {
    return store(ohms_per_neper * checked_log(checked_divide(outer, inner)));
}

void ladder_line(float gauge, bool gauge_looked_up, float gauge_radius_inches,
                 float& ladder_line_impedance, float& spacing) {
    move_cursor(14, 15);
    write_text(std::string(23, ' '));  // erases the ladder-line question

    float radius = 0;
    // Wires whose centres lie no farther apart than a diameter touch or
    // overlap: the line is read again from its spacing.
    do {
        for (;;) {
            // The gauge lines are erased again on every try.
            write_text_at(8, 15, std::string(56, ' '));
            write_text_at(12, 15, std::string(58, ' '));
            write_text_at(6, 24, "FIGURE IMPEDANCE FOR LADDER LINE");
            write_text_at(10, 10, "ENTER SPACING BETWEEN WIRES ->");
            spacing = read_inches({10, 43, 45, 3}, 47);
            if (spacing >= 0.01f && spacing <= 12) break;
        }

        for (;;) {
            write_text_at(14, 10, "ENTER RADIUS OF CONDUCTOR    ->");
            if (gauge_looked_up) {
                radius = gauge_radius_inches;
                move_cursor(14, 43);
                write_formatted(".### -", radius, true);
                move_cursor(14, 50);
                write_number(gauge);
                write_line("- GAUGE WIRE");
                break;
            }
            radius = read_inches({14, 43, 45, 4}, 47);
            if (radius >= 0.01f && radius <= 1) break;
        }
    } while (spacing <= 2 * static_cast<Real>(radius));

    ladder_line_impedance = impedance_of(kLadderOhmsPerNeper, spacing, radius);
    write_text_at(18, 10, "THE IMPEDANCE FOR THIS LINE IS ->");
    move_cursor(18, 52);
    write_formatted("####.# ohms.", ladder_line_impedance, true);
}

void coax_line(float gauge, bool gauge_looked_up, float gauge_radius_inches, float& shield_diameter) {
    move_cursor(14, 15);
    write_text(std::string(27, ' '));  // erases the ladder-line question

    float inner_diameter = 0;
    // An inner conductor as wide as the shield or wider makes no coax: the
    // line is read again from the shield.
    do {
        for (;;) {
            write_text_at(8, 15, std::string(61, ' '));
            write_text_at(12, 15, std::string(60, ' '));
            write_text_at(6, 30, "- FIGURE COAX LINE -");
            write_text_at(10, 10, "ENTER INNER DIAMETER OF OUTER SHIELD ->");
            shield_diameter = read_inches({10, 51, 54, 4}, 57);
            if (shield_diameter >= 0.01f && shield_diameter <= 6) break;
        }

        for (;;) {
            write_text_at(14, 10, "ENTER DIAMETER OF INNER CONDUCTOR    ->");
            if (gauge_looked_up) {
                inner_diameter = store(2 * static_cast<Real>(gauge_radius_inches));
                move_cursor(14, 51);
                write_formatted(".### -", inner_diameter, true);
                move_cursor(14, 58);
                write_number(gauge);
                write_line("- GAUGE WIRE");
                break;
            }
            inner_diameter = read_inches({14, 51, 54, 4}, 57);
            if (inner_diameter >= 0.001f && inner_diameter <= 1) break;
        }
    } while (inner_diameter >= shield_diameter);

    const float coax_impedance = impedance_of(kCoaxOhmsPerNeper, shield_diameter, inner_diameter);
    write_text_at(18, 10, "THE IMPEDANCE FOR THIS COAX IS       ->");
    move_cursor(18, 57);
    write_formatted("####.# ohms.", coax_impedance, true);
}

}  // namespace

void line_impedance_tool(ProgramVariables& variables) {
    float& gauge = variables.wire_gauge;
    float& ladder_line_impedance = variables.ladder_line_impedance;
    float& spacing = variables.line_spacing;
    float radius_from_gauge = 0;
    for (;;) {
        clear_screen();
        draw_box(2, 78, 2, 22);
        write_text_at(4, 23, "- LADDER OR COAX LINES IMPEDANCE -");
        write_text_at(8, 15, "NEED WIRE CALCULATOR  Y  or  N");
        // A looked-up gauge serves only the pass it was looked up in.
        const bool gauge_looked_up = ask_yes_no("", 23, 40);
        if (gauge_looked_up) {
            write_text_at(8, 15, "CALCULATES 8 TO 30 GAUGE WIRE. ENTER SIZE ->");
            // Only digits, "." and "/" fit in two characters, so every
            // accepted gauge is a whole number that the table holds.
            gauge = read_marked_value({8, 60, 62, 2, "", {23, 40}}, 8, 30);
            gauge_radius(gauge, radius_from_gauge);
            write_text_at(12, 15, "HERE IS THE RADIUS OF ");
            write_number(gauge);
            write_text("GAUGE WIRE  ");
            write_formatted(".### RADIUS", radius_from_gauge, true);
        }

        write_text_at(14, 15, "LADDER LINE ?  Y or N          ");
        if (ask_yes_no("", 23, 40)) {
            ladder_line(gauge, gauge_looked_up, radius_from_gauge, ladder_line_impedance, spacing);
            if (!ask_yes_no("USE AGAIN  Y  OR  N  >>>>>", 23, 27)) return;
        } else {
            coax_line(gauge, gauge_looked_up, radius_from_gauge, spacing);
            if (!ask_yes_no("USE AGAIN  Y  or  N  >>>>>", 23, 27)) return;
        }
    }
}
