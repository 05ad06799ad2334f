// The values the menus keep for the whole run and hand to every designer
// and tool by reference, so that a value one leaves is what the next finds.
// Declared here, above the designers, so that every entry takes the same
// argument; the shell owns the one set.
#pragma once

#include <string>

struct ProgramVariables {
    float design_frequency = 0;  // MHz, given to every designer
    float design_spacing = 0;    // two-element quad

    // Quarter-wave coax transformer.
    float velocity_factor = 0;
    std::string coax_name;
    float quarter_wave_feet = 0;
    float quarter_wave_inches = 0;

    // Ladder-line and coax impedance.
    float wire_gauge = 0;
    float ladder_line_impedance = 0;
    float line_spacing = 0;  // spacing between wires or shield inner diameter

    // Power tools.
    float load_resistance = 0;
    float volts = 0;
    float amperes = 0;
};
