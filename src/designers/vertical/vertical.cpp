// Quarter- and five-eighths-wave vertical designer.
#include "designers/vertical/vertical.h"

void design_vertical(float& /*design_frequency*/) {
    // Not built yet: returns straight to the menu.
}
