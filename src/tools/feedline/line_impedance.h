// Ladder-line and coax impedance tool.
#pragma once

void line_impedance_tool(float& design_frequency, float& gauge, float& ladder_line_impedance, float& spacing);
