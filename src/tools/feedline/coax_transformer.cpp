// Quarter-wave coax transformer tool.
#include "tools/feedline/coax_transformer.h"

void coax_transformer_tool(float& /*design_frequency*/, float& /*velocity_factor*/, std::string& /*coax_name*/, float& /*length_feet*/, float& /*length_inches*/) {
    // Not built yet: returns straight to the menu.
}
