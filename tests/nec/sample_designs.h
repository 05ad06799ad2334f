// Sample designs the NEC tests share: their decks are stored in decks/ and
// nec2c's outputs for them in outputs/ (make_outputs.sh runs nec2c).
#pragma once

#include <string>
#include <vector>

#include "model/antenna/nec_design.h"

// A half-wave dipole for 14.2 MHz along y, 10.1 m of 1 mm copper wire, fed
// in the middle, swept 13.8 to 14.6 MHz; free space unless a ground is
// given (then 10 m up), with a pattern cut.
NecDesign sample_dipole(NecGround ground = NecGround::free_space);

// A quad loop for 14.2 MHz: a square of four 5.55 m wires in the y-z
// plane, its bottom 8 m over the perfect ground, fed in the middle of the
// bottom wire.
NecDesign sample_quad_loop();

// A three-element beam for 14.2 MHz along +x in free space (reflector,
// driven element, director of 12.5 mm aluminium tube), with an azimuth cut
// every 30 degrees.
NecDesign sample_yagi();

// A 7.1 MHz dipole shortened to 12 m by a coil in each leg, over average
// ground at 12 m.
NecDesign sample_loaded_dipole();

// A quarter-wave vertical for 14.2 MHz on the perfect ground, fed at its
// base segment.
NecDesign sample_vertical();

// A sample and the name of its stored deck and output (without suffix).
struct SampleDesign {
    std::string name;
    NecDesign design;
};

std::vector<SampleDesign> sample_designs();
