// HF wire beam designer.
#include "designers/wire/wire_beam.h"

void design_wire_beam(float& /*design_frequency*/) {
    // Not built yet: returns straight to the menu.
}
