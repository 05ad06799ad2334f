// Half-wave dipole designer.
#include "designers/wire/half_wave_dipole.h"

void design_half_wave_dipole(float& /*design_frequency*/) {
    // Not built yet: returns straight to the menu.
}
