// Wheeler's formula for a single-layer coil, both ways.
#include "model/coil/wheeler_coil.h"

#include "model/arithmetic.h"

float wheeler_inductance_uh(float diameter_in, float length_in, float turns) {
    const Real d = diameter_in;
    const Real n = turns;
    return store(checked_divide(d * d * n * n, 18 * d + 40 * static_cast<Real>(length_in)));
}

WheelerCoil wheeler_turns(float inductance_uh, float diameter_in, float turns_per_inch) {
    const Real l = inductance_uh;
    const Real d = diameter_in;
    const Real b = checked_divide(40 * l, turns_per_inch);  // 40 L pitch, the pitch in inches a turn
    const Real n = checked_divide(b + checked_sqrt(b * b + 72 * l * d * d * d), 2 * d * d);
    const float turns = store(n);
    return {turns, store(checked_divide(turns, turns_per_inch))};
}
