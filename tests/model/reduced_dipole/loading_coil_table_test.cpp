// The loading-coil table lookup: hits by exact diameter and pitch, the first
// and last rows, misses, and that every diameter and pitch the designer
// offers finds its row.
#include <gtest/gtest.h>

#include <optional>

#include "model/reduced_dipole/loading_coil_table.h"

namespace {

struct LookupCase {
    float diameter_inches;
    float turns_per_inch;
    std::optional<float> reference_inductance;
};

TEST(LoadingCoilTable, FindsTheRowOfExactlyThatDiameterAndPitch) {
    const LookupCase cases[] = {
        {1.5f, 4, 3.9f},    // first row
        {1.5f, 10, 24.5f},  // last pitch of the first diameter
        {2, 4, 6.6f},       // first row of the next diameter
        {2.5f, 6, 23},
        {2, 8, 26.5f},
        {3, 6, 31.5f},
        {3, 10, 89},  // sixteenth and last row
    };
    for (const LookupCase& c : cases) {
        EXPECT_EQ(find_reference_inductance(c.diameter_inches, c.turns_per_inch),
                  c.reference_inductance)
            << c.diameter_inches << " in at " << c.turns_per_inch << " turns per inch";
    }
}

TEST(LoadingCoilTable, MissesFindNothingAndStopAtTheLastRow) {
    // Run under AddressSanitizer: a lookup that read past the sixteenth row
    // would be caught here.
    const LookupCase cases[] = {
        {0, 0, std::nullopt},      // a selection that selected nothing
        {0, 4, std::nullopt},
        {1.5f, 0, std::nullopt},
        {1.5f, 5, std::nullopt},   // a pitch between rows
        {3, 12, std::nullopt},     // beyond the last row
        {1.49f, 4, std::nullopt},  // only an exact diameter matches
        {3.5f, 10, std::nullopt},
    };
    for (const LookupCase& c : cases) {
        EXPECT_EQ(find_reference_inductance(c.diameter_inches, c.turns_per_inch), std::nullopt)
            << c.diameter_inches << " in at " << c.turns_per_inch << " turns per inch";
    }
}

TEST(LoadingCoilTable, EveryOfferedDiameterAndPitchHasARow) {
    for (float diameter : {1.5f, 2.0f, 2.5f, 3.0f}) {
        for (float pitch : {4.0f, 6.0f, 8.0f, 10.0f}) {
            EXPECT_TRUE(find_reference_inductance(diameter, pitch).has_value())
                << diameter << " in at " << pitch << " turns per inch";
        }
    }
}

}  // namespace
