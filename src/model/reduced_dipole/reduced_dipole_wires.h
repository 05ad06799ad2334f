// The reduced dipole's wires: the dipole's one horizontal wire along y, fed
// at its centre, as the inner legs (-B-, feed point to coil) and the two
// outer legs (-A-, coil to wire end), with a loading coil where each inner
// leg meets its outer leg, on a segment of its own centred there, the legs
// segmented as finely around it. The coil modelled is the one the screen
// tells the builder to wind (its turns, form diameter and length, by
// Wheeler's formula), with the loss of the settings' coil Q. The lengths
// that resonate are found one figure at a time: the turns (the legs as
// designed) and the outer legs (the coil as wound).
#pragma once

#include "model/antenna/antenna_model.h"
#include "model/reduced_dipole/reduced_dipole.h"

AntennaModel reduced_dipole_model(const ReducedDipolePlan& plan, const ModelSettings& settings);
