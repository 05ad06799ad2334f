// Five-element Yagi: the lengths of a design, the designer behind the menu
// and its command-line answer.
#pragma once

#include "model/entry.h"
#include "widgets/program_variables.h"
#include "model/units.h"

// Every length of a five-element Yagi, each in whole feet and inches.
struct YagiFigures {
    FeetInches reflector;
    FeetInches driven;
    FeetInches director1;
    FeetInches director2;
    FeetInches director3;
    FeetInches spacing1;  // reflector to driven element
    FeetInches spacing2;  // driven element to director 1
    FeetInches spacing3;  // director 1 to director 2
    FeetInches spacing4;  // director 2 to director 3
    FeetInches boom;      // the four spacings and a foot of overhang
};

// The lengths for a frequency in MHz (1.8 to 1300).
YagiFigures yagi_figures(float frequency);

void design_yagi(ProgramVariables& variables);

// "yagi FREQUENCY_MHZ".
extern const Entry kYagiEntry;
