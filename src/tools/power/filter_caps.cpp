// Power-supply filter capacitor tool.
#include "tools/power/filter_caps.h"

void filter_caps_tool(float& /*load_resistance*/, float& /*volts*/, float& /*amperes*/) {
    // Not built yet: returns straight to the menu.
}
