// The checks a design must pass before it goes to nec2c. nec2c itself
// rejects little: it runs crossing wires and segments shorter than their
// radius without a word, hangs on a wire of zero length and crashes on one
// of no segments. These checks catch such designs first, in words naming
// the wires.
#pragma once

#include <string>
#include <vector>

#include "model/antenna/nec_design.h"

// What is wrong with the design, one sentence each; empty when it can be
// modelled. Checked: the wires (finite points, positive radius and length,
// segment counts within the guideline of nec_segmentation.h, ends meant to
// meet being the same point, no touching or crossing away from shared ends,
// nothing on or below a ground), the source and the loads (on existing
// segments; "middle" only on an odd count), the conductivity, the sweep and
// the pattern cut.
std::vector<std::string> nec_design_problems(const NecDesign& design);

// The segment count of each wire as the deck gives it: the wire's own, or
// the guideline's (0 where the guideline finds none).
std::vector<int> nec_wire_segments(const NecDesign& design);

// The segment number a reference names on a wire of `segments` segments
// (the middle one for 0), or 0 when there is no such segment.
int nec_segment_number(const NecSegmentRef& at, int segments);
