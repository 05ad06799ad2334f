// The plans screen's figure table, the texts of its figures and the
// figures made from it.
#include "model/reduced_dipole/plan_figures.h"

#include "model/number_text.h"
#include "model/units.h"

namespace {

// A length in feet as whole feet and whole inches of its two-decimal value.
std::string feet_and_inches(float length_feet) {
    const FeetInches split = split_feet_whole_inches(round_hundredths(length_feet));
    return number_text(split.feet) + " ft " + number_text(split.inches);
}

// A figure to two decimals.
std::string hundredths(float x) { return number_text(round_hundredths(x)); }

using Plan = ReducedDipolePlan;

}  // namespace

const std::array<PlanFigure, 1> kPlansHeading = {{
    {3, 20, " Reduced Size Dipole Plans for ",
     [](const Plan& plan) { return hundredths(plan.frequency_mhz) + " MHz"; },
     &Plan::frequency_mhz, Unit::mhz, Ending::none},
}};

const std::array<PlanFigure, 10> kPlanFigures = {{
    {10, 17, " The Full Length is --------->",
     [](const Plan& plan) { return feet_and_inches(plan.full_feet) + " in"; },
     &Plan::full_feet, Unit::feet_inches, Ending::line_break},
    {11, 17, " The Reduced Length is ------>",
     [](const Plan& plan) { return feet_and_inches(plan.reduced_feet) + " in"; },
     &Plan::reduced_feet, Unit::feet_inches, Ending::line_break},
    // The whole microhenrys below the two-decimal value.
    {12, 17, " The Load Inductance is ----->",
     [](const Plan& plan) {
         return number_text(floor_int(round_hundredths(plan.load_inductance))) + " Microhenrys";
     },
     &Plan::load_inductance, Unit::microhenries, Ending::line_break},
    {13, 17, " The Coil Diameter is ------->",
     [](const Plan& plan) { return number_text(plan.coil_diameter_inches) + " Inches"; },
     &Plan::coil_diameter_inches, Unit::inches, Ending::line_break},
    {14, 17, " The Coil Pitch is ---------->",
     [](const Plan& plan) { return number_text(plan.turns_per_inch) + " Turns Per Inch"; },
     &Plan::turns_per_inch, Unit::turns_per_inch, Ending::line_break},
    {15, 17, " The Coil Length is --------->",
     [](const Plan& plan) { return hundredths(plan.coil_length_inches) + " Inches"; },
     &Plan::coil_length_inches, Unit::inches, Ending::line_break},
    {16, 17, " The Coil Form Length is ---->",
     [](const Plan& plan) { return hundredths(plan.coil_form_length_inches) + " Inches"; },
     &Plan::coil_form_length_inches, Unit::inches, Ending::line_break},
    {17, 17, " The Number of Turns Used is->",
     [](const Plan& plan) { return number_text(plan.turns_used) + " turns"; },
     &Plan::turns_used, Unit::turns, Ending::line_break},
    {18, 17, " Antenna Legs -A- are ------->",
     [](const Plan& plan) { return feet_and_inches(plan.leg_a_feet) + " inches each"; },
     &Plan::leg_a_feet, Unit::feet_inches, Ending::line_break},
    {19, 17, " Antenna legs -B- are ------->",
     [](const Plan& plan) { return feet_and_inches(plan.leg_b_feet) + " inches each"; },
     &Plan::leg_b_feet, Unit::feet_inches, Ending::line_break},
}};

std::vector<Figure> plan_figures(std::span<const PlanFigure> table, const ReducedDipolePlan& plan) {
    std::vector<Figure> figures;
    for (const PlanFigure& entry : table) {
        figures.push_back({figure_label(entry.caption), plan.*entry.value, entry.unit,
                           {{0, 0, entry.text(plan), entry.ending}}});
    }
    return figures;
}

std::size_t plan_figure_place(float ReducedDipolePlan::*value) {
    std::size_t place = 0;
    while (place < kPlanFigures.size() && kPlanFigures[place].value != value) ++place;
    return kPlansHeading.size() + place;
}
