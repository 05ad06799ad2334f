// HF wire beam designer.
#pragma once

void design_wire_beam(float& design_frequency);
