// Two-element cubical quad designer.
#pragma once

void design_two_element_quad(float& design_frequency, float& design_spacing);
