// Quarter-wave matching section tool.
#include "tools/feedline/q_match.h"

void q_match_tool(float& /*design_frequency*/) {
    // Not built yet: returns straight to the menu.
}
