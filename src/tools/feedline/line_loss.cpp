// Line loss and ERP tool.
#include "tools/feedline/line_loss.h"

void line_loss_tool(float& /*design_frequency*/) {
    // Not built yet: returns straight to the menu.
}
