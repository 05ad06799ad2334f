// Reduced-size dipole with loading coils.
#pragma once

void design_reduced_dipole(float& design_frequency);
