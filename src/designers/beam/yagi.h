// Five-element Yagi designer.
#pragma once

void design_yagi(float& design_frequency);
