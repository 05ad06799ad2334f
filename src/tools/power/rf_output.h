// RF output of an amplifier tool.
#pragma once

void rf_output_tool(float& volts, float& amperes);
