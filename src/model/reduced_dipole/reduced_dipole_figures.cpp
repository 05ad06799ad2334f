// The figures of the reduced-size dipole: the size list, the load
// inductance, the coil from the loading-coil table and the wire legs. No
// screen here: the designer and the command line both plan through it.
#include <optional>

#include "model/arithmetic.h"
#include "model/fault.h"
#include "model/reduced_dipole/loading_coil_table.h"
#include "model/reduced_dipole/reduced_dipole.h"
#include "model/units.h"

const std::array<SizeChoice, 7> kSizeChoices = {{
    {"1.)  90% --->  ", 90, 0.9f, 125},
    {"2.)  80% --->  ", 80, 0.8f, 250},
    {"3.)  70% --->  ", 70, 0.7f, 400},
    {"4.)  60% --->  ", 60, 0.6f, 590},
    {"5.)  50% --->  ", 50, 0.5f, 800},
    {"6.)  40% --->  ", 40, 0.4f, 1050},
    {"7.)  30% --->  ", 30, 0.3f, 1500},
}};

SizeList size_list(float frequency_mhz) {
    SizeList list;
    list.full_feet = store(checked_divide(468.0f, frequency_mhz));
    for (std::size_t i = 0; i < kSizeChoices.size(); ++i) {
        list.reduced_feet[i] = store(static_cast<Real>(list.full_feet) * kSizeChoices[i].fraction);
    }
    return list;
}

namespace {

// The offered diameters and pitches are exactly the table's, so a miss
// cannot happen; should it ever, the program stops with the fault report
// rather than plan from a made-up inductance.
float reference_inductance(float coil_diameter_inches, float turns_per_inch) {
    const std::optional<float> found =
        find_reference_inductance(coil_diameter_inches, turns_per_inch);
    if (!found) raise_fault(Fault::illegal_function_call);
    return *found;
}

}  // namespace

ReducedDipolePlan plan_reduced_dipole(float frequency_mhz, std::size_t size_index,
                                      float coil_diameter_inches, float turns_per_inch) {
    ReducedDipolePlan plan;
    plan.frequency_mhz = frequency_mhz;
    plan.coil_diameter_inches = coil_diameter_inches;
    plan.turns_per_inch = turns_per_inch;

    const SizeList list = size_list(frequency_mhz);
    plan.full_feet = list.full_feet;
    plan.reduced_feet = list.reduced_feet.at(size_index);

    // Load inductance in microhenrys from the reactance at the frequency.
    const float omega = store(static_cast<Real>(frequency_mhz) * 6.28f);
    plan.load_inductance = store(checked_divide(kSizeChoices.at(size_index).reactance_ohms, omega));

    const float reference = reference_inductance(coil_diameter_inches, turns_per_inch);
    const float inductance_per_inch = store(checked_divide(reference, 5));
    const float inductance_per_turn = store(checked_divide(inductance_per_inch, turns_per_inch));
    plan.turns = store(checked_divide(plan.load_inductance, inductance_per_turn));

    const float half_length = store(checked_divide(plan.reduced_feet, 2));
    plan.leg_a_feet = store(static_cast<Real>(half_length) * 0.6f);
    plan.leg_b_feet = store(static_cast<Real>(half_length) * 0.4f);

    // The coil and its form are planned from the two-decimal number of
    // turns; all three are shown to two decimals at most.
    plan.turns_used = round_hundredths(plan.turns);
    plan.coil_length_inches = store(checked_divide(plan.turns_used, turns_per_inch));
    plan.coil_form_length_inches = store(static_cast<Real>(plan.coil_length_inches) + 4);
    return plan;
}
