// Reduced-size dipole with loading coils.
#include "designers/reduced_dipole/reduced_dipole.h"

void design_reduced_dipole(float& /*design_frequency*/) {
    // Not built yet: returns straight to the menu.
}
