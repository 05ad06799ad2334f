// RF output of an amplifier tool.
#include "tools/power/rf_output.h"

void rf_output_tool(float& /*volts*/, float& /*amperes*/) {
    // Not built yet: returns straight to the menu.
}
