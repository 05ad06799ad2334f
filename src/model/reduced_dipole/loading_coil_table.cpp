// The loading-coil inductance table and its lookup.
#include "model/reduced_dipole/loading_coil_table.h"

// The lookup compares floats with ==, which works because these diameters and pitches are exactly
// representable.
const std::array<LoadingCoilRow, 16> LoadingCoilTable = {{
    {1.5f, 4, 3.9f},
    {1.5f, 6, 8.8f},
    {1.5f, 8, 15.6f},
    {1.5f, 10, 24.5f},
    {2, 4, 6.6f},
    {2, 6, 15},
    {2, 8, 26.5f},
    {2, 10, 42},
    {2.5f, 4, 10.1f},
    {2.5f, 6, 23},
    {2.5f, 8, 41},
    {2.5f, 10, 64},
    {3, 4, 14},
    {3, 6, 31.5f},
    {3, 8, 56},
    {3, 10, 89},
}};

// Both keys must match, with no interpolation: 2 inches at 8 turns gives 26.5, while 2 inches at 7
// turns gives nothing.
std::optional<float> find_reference_inductance(float diameter_inches, float turns_per_inch) {
    for (const LoadingCoilRow& row : LoadingCoilTable) {
        if (row.diameter_inches == diameter_inches && row.turns_per_inch == turns_per_inch) {
            return row.reference_inductance;
        }
    }
    return std::nullopt;
}
