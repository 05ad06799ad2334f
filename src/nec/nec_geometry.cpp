// Closest points between straight pieces: each piece as start + s * (end -
// start) with s in [0, 1], minimised with the parameters clamped to the
// pieces.
#include "nec/nec_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Measures how long wires are and how near two straight pieces come to each other, in the unit of
// the points given. nec_piece_to_piece finds the nearest place on each piece and hands over to
// nec_point_to_piece when one of them has no length. Distances are between axes; wire radii play
// no part and are left to the caller.
struct Vector {
    double x, y, z;
};

Vector minus(const NecPoint& a, const NecPoint& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(const Vector& v) { return std::sqrt(dot(v, v)); }
NecPoint along(const NecPoint& start, const Vector& direction, double s) {
    return {start.x + s * direction.x, start.y + s * direction.y, start.z + s * direction.z};
}

}  // namespace

double nec_distance(const NecPoint& a, const NecPoint& b) { return length(minus(a, b)); }

double nec_wire_length(const NecWire& wire) { return nec_distance(wire.from, wire.to); }

double nec_point_to_piece(const NecPoint& point, const NecPoint& start, const NecPoint& end) {
    const Vector direction = minus(end, start);
    const double squared = dot(direction, direction);
    if (squared == 0.0) return nec_distance(point, start);
    // The unclamped value is the foot of the perpendicular on the endless line. For a piece from x
    // = 0 to 2 and a point at x = 3 it is 6 / 4 = 1.5, which clamps to 1, the piece's end.
    const double s = std::clamp(dot(minus(point, start), direction) / squared, 0.0, 1.0);
    return nec_distance(point, along(start, direction, s));
}

double nec_piece_to_piece(const NecPoint& start_a, const NecPoint& end_a, const NecPoint& start_b,
                          const NecPoint& end_b) {
    const Vector da = minus(end_a, start_a);
    const Vector db = minus(end_b, start_b);
    const Vector between = minus(start_a, start_b);
    const double aa = dot(da, da);
    const double bb = dot(db, db);
    if (aa == 0.0) return nec_point_to_piece(start_a, start_b, end_b);
    if (bb == 0.0) return nec_point_to_piece(start_b, start_a, end_a);
    const double ab = dot(da, db);
    const double a_between = dot(da, between);
    const double b_between = dot(db, between);
    const double denominator = aa * bb - ab * ab;  // 0 for parallel pieces
    // Parallel pieces have no single nearest place, so s starts at 0 and the steps below put it
    // right where needed.
    double s = denominator > 0.0 ? std::clamp((ab * b_between - a_between * bb) / denominator, 0.0, 1.0) : 0.0;
    double t = (ab * s + b_between) / bb;
    // Once t is moved to an end of its piece, the old s no longer fits and is worked out again for
    // that end. For a from (0,0) to (1,0) and b from (3,1) to (4,1), t comes out as -3 and becomes
    // 0, then s goes from 0 to 3, clamped to 1: the distance runs from (1,0) to (3,1).
    if (t < 0.0) {
        t = 0.0;
        s = std::clamp(-a_between / aa, 0.0, 1.0);
    } else if (t > 1.0) {
        t = 1.0;
        s = std::clamp((ab - a_between) / aa, 0.0, 1.0);
    }
    return nec_distance(along(start_a, da, s), along(start_b, db, t));
}
