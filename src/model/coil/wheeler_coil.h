// A single-layer air-wound coil by Wheeler's formula, and its inverse: the
// turns to wind for an inductance. Wheeler's approximation is within about
// 1 % for coils longer than 0.4 of their diameter, which loading coils are.
#pragma once

// L (uH) = d^2 n^2 / (18 d + 40 l): the diameter d and the length l in
// inches (the diameter to the wire's centre: the form's plus one wire),
// n turns.
float wheeler_inductance_uh(float diameter_in, float length_in, float turns);

// The coil that gives an inductance on a diameter at a winding pitch
// (turns per inch): its turns, fractional, and its length n / pitch. From
// the formula with l = n / pitch, the positive root of
// d^2 n^2 - (40 L / pitch) n - 18 L d = 0.
struct WheelerCoil {
    float turns = 0;
    float length_in = 0;
};

WheelerCoil wheeler_turns(float inductance_uh, float diameter_in, float turns_per_inch);
