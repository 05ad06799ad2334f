// Five-element Yagi designer.
#include "designers/beam/yagi.h"

void design_yagi(float& /*design_frequency*/) {
    // Not built yet: returns straight to the menu.
}
