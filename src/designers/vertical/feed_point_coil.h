// Feed-point coil screen of the five-eighths-wave vertical: the matching
// coil's sketch, its starting number of turns, and whether to go on. The
// turns are in the model.
#pragma once

#include "model/vertical/feed_point_coil.h"

// What the user chose at the end of the coil screen.
enum class AfterCoil {
    go_on,  // a new design on the vertical's input screen
    leave,  // back to the menu
};

// Shows the coil for the design frequency and returns what the user chose.
AfterCoil design_feed_point_coil(float frequency);
