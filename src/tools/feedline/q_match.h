// Quarter-wave matching section tool.
#pragma once

void q_match_tool(float& design_frequency);
