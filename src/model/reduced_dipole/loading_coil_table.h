// LoadingCoilTable: the reference inductance of a loading coil by its form
// diameter and winding pitch, and the lookup the reduced dipole plans with.
#pragma once

#include <array>
#include <optional>

struct LoadingCoilRow {
    float diameter_inches;
    float turns_per_inch;
    // Microhenrys of a winding 5 inches long at this diameter and pitch.
    float reference_inductance;
};

// Sixteen rows, read from the first: each diameter with its four pitches.
extern const std::array<LoadingCoilRow, 16> LoadingCoilTable;

// The reference inductance of the first row whose diameter and pitch equal
// the given ones exactly; nothing when no row matches. Never reads past the
// sixteenth row.
std::optional<float> find_reference_inductance(float diameter_inches, float turns_per_inch);
