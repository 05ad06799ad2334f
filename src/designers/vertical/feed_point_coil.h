// Feed-point coil screen of the five-eighths-wave vertical: the matching
// coil's sketch, its starting number of turns, and whether to go on.
#pragma once

// Shows the coil for the design frequency (MHz) and sets go_on to 1 when the
// user goes on with the vertical designer, to 0 when the user leaves it.
void design_feed_point_coil(float frequency, float& go_on);
