// The figures of the reduced dipole's plans screen as one table: where each
// stands, its label and the text it shows. The screen draws from it and the
// command-line report reads it, so the two show the same texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "designers/reduced_dipole/reduced_dipole.h"
#include "widgets/screen_table.h"

struct PlanFigure {
    int row;
    int column;
    std::string_view label;  // written at (row, column); the figure follows it
    std::string (*text)(const ReducedDipolePlan& plan);
    Ending ending;
};

// The heading line with the frequency, drawn before the sketch.
extern const std::array<PlanFigure, 1> kPlansHeading;

// The figure lines below the sketch, top to bottom.
extern const std::array<PlanFigure, 10> kPlanFigures;

