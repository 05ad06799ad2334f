// The reduced dipole's figures without a screen: the values behind the
// rounded texts of the plans screen (the load inductance before its whole
// number is taken, the turns before rounding), and the size list.
#include <gtest/gtest.h>

#include "model/reduced_dipole/reduced_dipole.h"

namespace {

struct PlanCase {
    float frequency_mhz;
    std::size_t size_index;  // 0 for 90 %
    float coil_diameter_inches;
    float turns_per_inch;
    float full_feet;
    float reduced_feet;
    float load_inductance;  // microhenrys
    float turns;
    float coil_length_inches;
    float leg_a_feet;
    float leg_b_feet;
};

TEST(ReducedDipoleFigures, PlansFromFrequencySizeAndCoil) {
    const PlanCase cases[] = {
        // 70 %, 1 1/2 in, 4 turns per inch: the first table row.
        {14.2f, 2, 1.5f, 4, 32.957748f, 23.070423f, 4.4855118f, 23.002625f, 5.75f, 6.9211273f,
         4.6140847f},
        // 50 %, 2 1/2 in, 6 turns per inch.
        {7.15f, 4, 2.5f, 6, 65.454544f, 32.727272f, 17.816578f, 23.239016f, 3.8733333f,
         9.818182f, 6.5454545f},
        // The lowest frequency and the largest size: the longest wire.
        {0.5f, 0, 1.5f, 4, 936, 842.39996f, 39.808914f, 204.14827f, 51.0375f, 252.72f, 168.48f},
        // 30 %, 3 in, 10 turns per inch: the last table row.
        {14.2f, 6, 3, 10, 32.957748f, 9.8873253f, 16.820669f, 9.4498138f, 0.945f, 2.9661977f,
         1.977465f},
    };
    for (const PlanCase& c : cases) {
        const ReducedDipolePlan plan = plan_reduced_dipole(
            c.frequency_mhz, c.size_index, c.coil_diameter_inches, c.turns_per_inch);
        SCOPED_TRACE(testing::Message() << c.frequency_mhz << " MHz, size " << c.size_index + 1);
        EXPECT_FLOAT_EQ(plan.full_feet, c.full_feet);
        EXPECT_FLOAT_EQ(plan.reduced_feet, c.reduced_feet);
        EXPECT_FLOAT_EQ(plan.load_inductance, c.load_inductance);
        EXPECT_FLOAT_EQ(plan.turns, c.turns);
        EXPECT_FLOAT_EQ(plan.coil_length_inches, c.coil_length_inches);
        EXPECT_FLOAT_EQ(plan.coil_form_length_inches, c.coil_length_inches + 4);
        EXPECT_FLOAT_EQ(plan.leg_a_feet, c.leg_a_feet);
        EXPECT_FLOAT_EQ(plan.leg_b_feet, c.leg_b_feet);
        EXPECT_EQ(plan.coil_diameter_inches, c.coil_diameter_inches);
        EXPECT_EQ(plan.turns_per_inch, c.turns_per_inch);
    }
}

}  // namespace
