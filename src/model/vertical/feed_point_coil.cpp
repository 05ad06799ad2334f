// The starting turns of the feed-point coil, which depend only on the
// frequency.
#include "model/vertical/feed_point_coil.h"


// A long coil for the low bands, a short one above. At exactly 8 MHz the
// long coil is given: turns are easily taken out of use by moving the tap
// down the coil, but a coil that is too short cannot be tapped to more turns
// than it has.
float feed_point_coil_turns(float frequency) {
    float turns = 0;
    if (frequency <= 8.0f) turns = 40;
    if (frequency > 8.0f) turns = 10;
    return turns;
}

Figure feed_point_coil_figure(float frequency) {
    const float turns = feed_point_coil_turns(frequency);
    return valued_figure(kFeedPointCoilTurns, turns, Unit::turns);
}
