// Double zepp and extended double zepp designers.
#include "designers/wire/double_zepp.h"

void design_double_zepp(float& /*design_frequency*/) {
    // Not built yet: returns straight to the menu.
}

void design_extended_double_zepp(float& /*design_frequency*/) {
    // Not built yet: returns straight to the menu.
}
