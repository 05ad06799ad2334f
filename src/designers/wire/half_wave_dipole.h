// Half-wave dipole designer.
#pragma once

void design_half_wave_dipole(float& design_frequency);
