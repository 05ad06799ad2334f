// Two-element cubical quad designer.
#include "designers/beam/two_element_quad.h"

void design_two_element_quad(float& /*design_frequency*/, float& /*design_spacing*/) {
    // Not built yet: returns straight to the menu.
}
