// The reduced dipole's wires: the dipole's one horizontal wire along y, fed
// at its centre, as the inner legs (-B-, feed point to coil) and the two
// outer legs (-A-, coil to wire end), with a loading coil of the designed
// (unrounded) inductance where each inner leg meets its outer leg.
#pragma once

#include "model/antenna/antenna_model.h"
#include "model/reduced_dipole/reduced_dipole.h"

AntennaModel reduced_dipole_model(const ReducedDipolePlan& plan, const ModelSettings& settings);
