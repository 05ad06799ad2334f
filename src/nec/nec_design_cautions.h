// Where a design that can be modelled lies beyond NEC-2's thin-wire
// guidelines, so that its figures deserve less trust: the designs
// nec_design_problems refuses are those beyond the hard limits; these are
// the ones between the guideline and the limit, and wires thick against the
// wavelength, which the thin-wire kernel models ever more roughly.
#pragma once

#include <string>
#include <vector>

#include "model/antenna/nec_design.h"

// One note for each guideline the design breaks at `design_mhz`, naming
// the first wire that breaks it and how many do:
// - a radius above a hundredth of the wavelength (the kernel takes the
//   current as a filament on the axis, which needs a thin wire);
// - segments shorter than 8 radii (4 is the limit nec_design_problems sets);
// - segments longer than a twentieth of the wavelength (a tenth is the
//   limit).
// Empty for a design within them all.
std::vector<std::string> nec_design_cautions(const NecDesign& design, double design_mhz);
