// The feed-point coil of a five-eighths-wave vertical: the turns to start
// the coil with, and the figure the coil screen and the report show.
#pragma once

#include <string_view>

#include "model/figure.h"

// The coil screen's heading over its measure, which names the turns.
inline constexpr std::string_view kFeedPointCoilHeading = "START WITH THIS # TURNS";

// Turns to start the coil with at the design frequency (MHz).
float feed_point_coil_turns(float frequency);

// The turns as a figure: the bare number, written at the cursor without a
// line break (the coil screen writes it inside its measure and in its
// notes).
Figure feed_point_coil_figure(float frequency);
