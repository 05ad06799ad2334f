// Quarter- and five-eighths-wave vertical designer.
#pragma once

void design_vertical(float& design_frequency);
