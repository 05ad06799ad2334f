// Quarter- and five-eighths-wave vertical designer: its figures, its
// screens and its command-line answer.
#pragma once

#include "model/entry.h"
#include "widgets/program_variables.h"
#include "model/units.h"

enum class VerticalKind { quarter_wave, five_eighths_wave };

// One vertical: the radiator height and the length of each ground radial,
// in feet and split into whole feet and whole inches.
struct VerticalDesign {
    VerticalKind kind;
    float frequency;  // MHz
    float height_feet;
    float radial_feet;
    FeetInches height;  // whole feet, whole inches
    FeetInches radial;
};

// The figures of a vertical of that kind at a frequency of 1 to 30 MHz.
VerticalDesign vertical_design(VerticalKind kind, float frequency);

// The designer behind the main menu. It keeps its frequency to itself.
void design_vertical(ProgramVariables& variables);

// `vertical quarter|five-eighths FREQUENCY_MHZ`; a five-eighths wave also
// gives the turns of its feed-point coil.
extern const Entry kVerticalEntry;
