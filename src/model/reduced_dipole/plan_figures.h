// The figures of the reduced dipole's plans screen as one table: where each
// caption stands, the caption (which names the figure), the text the figure
// shows after it, the stored value behind that text and its unit. The screen
// draws from it and the command-line report reads it, so the two show the
// same texts.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/figure.h"
#include "model/reduced_dipole/reduced_dipole.h"

struct PlanFigure {
    int row;
    int column;
    std::string_view caption;  // written at (row, column); the figure follows it at the cursor
    std::string (*text)(const ReducedDipolePlan& plan);
    float ReducedDipolePlan::*value;  // before any rounding for the text
    Unit unit;
    Ending ending;
};

// The heading line with the frequency, drawn before the sketch.
extern const std::array<PlanFigure, 1> kPlansHeading;

// The figure lines below the sketch, top to bottom.
extern const std::array<PlanFigure, 10> kPlanFigures;

// Where a figure of kPlanFigures stands in the answer, which gives the
// heading's figures first.
std::size_t plan_figure_place(float ReducedDipolePlan::*value);

// The table's figures for a plan, in the table's order.
std::vector<Figure> plan_figures(std::span<const PlanFigure> table, const ReducedDipolePlan& plan);
