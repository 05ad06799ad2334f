// Line loss and ERP tool.
#pragma once

void line_loss_tool(float& design_frequency);
