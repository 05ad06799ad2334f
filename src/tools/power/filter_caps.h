// Power-supply filter capacitor tool.
#pragma once

void filter_caps_tool(float& load_resistance, float& volts, float& amperes);
