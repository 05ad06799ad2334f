// The figures of the reduced dipole's plans screen: each figure's code name,
// the plan's stored value behind it and its unit, in the screen's order. The
// screen's figure table (designers/reduced_dipole) gives the captions and
// texts; the screen and the command-line report both make their figures
// from these lists.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "model/figure.h"
#include "model/reduced_dipole/reduced_dipole.h"

struct PlanFigure {
    std::string_view id;
    float ReducedDipolePlan::*value;  // before any rounding for the text
    Unit unit;
};

// The heading line with the frequency, drawn before the sketch.
extern const std::array<PlanFigure, 1> kPlansHeading;
// The figure lines below the sketch, top to bottom.
extern const std::array<PlanFigure, 10> kPlanFigures;

// Where a figure of kPlanFigures stands in the answer, which gives the
// heading's figures first.
std::size_t plan_figure_place(float ReducedDipolePlan::*value);

// The list's figures for a plan, in the list's order.
std::vector<Figure> plan_figures(std::span<const PlanFigure> table, const ReducedDipolePlan& plan);
