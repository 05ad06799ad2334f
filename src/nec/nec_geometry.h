// Distances between the straight wires of a model.
#pragma once

#include "model/antenna/nec_design.h"

double nec_distance(const NecPoint& a, const NecPoint& b);

// The length of a wire, end to end.
double nec_wire_length(const NecWire& wire);

// The least distance from a point to the straight piece between two points.
double nec_point_to_piece(const NecPoint& point, const NecPoint& start, const NecPoint& end);

// The least distance between two straight pieces (axis to axis).
double nec_piece_to_piece(const NecPoint& start_a, const NecPoint& end_a, const NecPoint& start_b,
                          const NecPoint& end_b);
