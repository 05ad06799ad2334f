// Quad or delta loop designer.
#pragma once

void design_loop(float& design_frequency);
