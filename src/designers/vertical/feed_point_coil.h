// Feed-point coil screen of the five-eighths-wave vertical: the matching
// coil's sketch, its starting number of turns, and whether to go on.
#pragma once

#include <vector>

#include "model/entry.h"

// What the user chose at the end of the coil screen.
enum class AfterCoil {
    go_on,  // a new design on the vertical's input screen
    leave,  // back to the menu
};

// Turns to start the coil with at the design frequency (MHz).
float feed_point_coil_turns(float frequency);

// The coil's figures as the line mode gives them, with the coil screen's
// labels and texts.
std::vector<FigureLine> feed_point_coil_lines(float frequency);

// Shows the coil for the design frequency and returns what the user chose.
AfterCoil design_feed_point_coil(float frequency);
