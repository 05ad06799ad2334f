// Wheeler's formula against figures worked by hand, and its inverse
// giving back the turns the formula was fed.
#include <gtest/gtest.h>

#include "model/coil/wheeler_coil.h"

namespace {

struct CoilCase {
    float diameter_in, turns_per_inch, turns;
    float inductance_uh;  // d^2 n^2 / (18 d + 40 n / tpi), by hand
};

const CoilCase kCoils[] = {
    {1, 10, 10, 1.7241379f},     // 100 / 58
    {2, 10, 20, 13.793103f},     // 1600 / 116
    {2, 8, 13.54f, 7.0716143f},  // 733.3264 / 103.7
    {1, 8, 4, 0.42105263f},      // 16 / 38
    {0.5f, 16, 32, 2.8764045f},  // 256 / 89
};

TEST(WheelerCoil, GivesTheInductanceOfACoil) {
    for (const CoilCase& coil : kCoils) {
        const float length = coil.turns / coil.turns_per_inch;
        EXPECT_NEAR(wheeler_inductance_uh(coil.diameter_in, length, coil.turns), coil.inductance_uh,
                    2e-6f * coil.inductance_uh)
            << coil.diameter_in << " in, " << coil.turns << " turns";
    }
}

TEST(WheelerCoil, GivesTheTurnsForAnInductance) {
    for (const CoilCase& coil : kCoils) {
        const WheelerCoil wound = wheeler_turns(coil.inductance_uh, coil.diameter_in, coil.turns_per_inch);
        EXPECT_NEAR(wound.turns, coil.turns, 1e-5f * coil.turns) << coil.inductance_uh << " uH";
        EXPECT_NEAR(wound.length_in, coil.turns / coil.turns_per_inch, 1e-5f * coil.turns) << coil.inductance_uh;
    }
    // Nothing to wind for no inductance; a closer pitch needs fewer turns
    // (a shorter coil of as many turns has more inductance).
    EXPECT_EQ(wheeler_turns(0, 1, 8).turns, 0);
    EXPECT_LT(wheeler_turns(5, 1, 16).turns, wheeler_turns(5, 1, 8).turns);
}

}  // namespace
