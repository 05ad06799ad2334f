// The feed-point coil of a five-eighths-wave vertical: the turns to start
// the coil with, and the figure the coil screen and the report show.
#pragma once

#include <string_view>

#include "model/figure.h"

// The turns' code name.
inline constexpr std::string_view kFeedPointCoilTurns = "feed_point_coil_turns";

// Turns to start the coil with at the design frequency (MHz).
float feed_point_coil_turns(float frequency);

// The turns as a figure (the coil screen writes it inside its measure and
// in its notes).
Figure feed_point_coil_figure(float frequency);
