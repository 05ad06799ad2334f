// Quad or delta loop designer.
#include "designers/wire/loop.h"

void design_loop(float& /*design_frequency*/) {
    // Not built yet: returns straight to the menu.
}
