// The reduced dipole's plans screen figure tables: each caption and where
// it stands, and the text its figure shows after it at the cursor, by the
// figures' code names (model/reduced_dipole/plan_figures.h).
#pragma once

#include <span>

#include "widgets/figure_table.h"

// The heading with the frequency to two decimals, no line break after it.
extern const std::span<const ScreenFigure> kPlansHeadingFigures;
// The figure lines below the sketch, top to bottom: lengths in whole feet
// and whole inches of their two-decimal values, the inductance in whole
// microhenrys below its two-decimal value.
extern const std::span<const ScreenFigure> kPlanScreenFigures;
