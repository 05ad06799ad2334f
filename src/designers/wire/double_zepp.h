// Double zepp and extended double zepp designers.
#pragma once

void design_double_zepp(float& design_frequency);
void design_extended_double_zepp(float& design_frequency);
