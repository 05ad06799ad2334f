// Ladder-line and coax impedance tool.
#include "tools/feedline/line_impedance.h"

void line_impedance_tool(float& /*design_frequency*/, float& /*gauge*/, float& /*ladder_line_impedance*/, float& /*spacing*/) {
    // Not built yet: returns straight to the menu.
}
