// Quarter-wave coax transformer tool.
#pragma once

#include <string>

void coax_transformer_tool(float& design_frequency, float& velocity_factor, std::string& coax_name, float& length_feet, float& length_inches);
