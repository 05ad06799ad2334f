// The plans screen's figures made from a plan.
#include "model/reduced_dipole/plan_figures.h"

namespace {

using Plan = ReducedDipolePlan;

}  // namespace

// plan_figure_place adds this table's size to its result, so a row added here moves the place of
// every kPlanFigures row by one.
const std::array<PlanFigure, 1> kPlansHeading = {{
    {"design_frequency", &Plan::frequency_mhz, Unit::mhz},
}};

const std::array<PlanFigure, 10> kPlanFigures = {{
    {"full_length", &Plan::full_feet, Unit::feet_inches},
    {"reduced_length", &Plan::reduced_feet, Unit::feet_inches},
    {"load_inductance", &Plan::load_inductance, Unit::microhenries},
    {"coil_diameter", &Plan::coil_diameter_inches, Unit::inches},
    {"coil_pitch", &Plan::turns_per_inch, Unit::turns_per_inch},
    {"coil_length", &Plan::coil_length_inches, Unit::inches},
    {"coil_form_length", &Plan::coil_form_length_inches, Unit::inches},
    {"turns_used", &Plan::turns_used, Unit::turns},
    {"legs_a", &Plan::leg_a_feet, Unit::feet_inches},
    {"legs_b", &Plan::leg_b_feet, Unit::feet_inches},
}};

std::vector<Figure> plan_figures(std::span<const PlanFigure> table, const ReducedDipolePlan& plan) {
    std::vector<Figure> figures;
    // The member pointer in each row picks the value out of the plan, so one loop serves both
    // tables.
    for (const PlanFigure& entry : table) figures.push_back(valued_figure(entry.id, plan.*entry.value, entry.unit));
    return figures;
}

std::size_t plan_figure_place(float ReducedDipolePlan::*value) {
    // For turns_used the search stops at index 7, and the one heading figure makes its place 8. A
    // member with no row, such as frequency_mhz, gives 11, one past the last figure.
    std::size_t place = 0;
    while (place < kPlanFigures.size() && kPlanFigures[place].value != value) ++place;
    return kPlansHeading.size() + place;
}
