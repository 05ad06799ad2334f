// NEC's segmentation guideline for thin wires: how many segments a wire
// gets at the highest frequency run, and whether a given count keeps to it.
//
// The limits, with lambda the wavelength at the highest frequency and a the
// wire radius:
// - segments no longer than lambda / 20 where the wire allows, and never
//   longer than lambda / 10 (the current is taken as smooth along each);
// - segments at least 8 radii long where the frequency allows, and never
//   shorter than 4 radii (the thin-wire kernel treats the current as a
//   filament on the axis, which holds only for segments long against the
//   radius).
// Chosen counts are always odd, so every wire has a middle segment for a
// centre source or a centre load and symmetric wires stay symmetric.
#pragma once

#include <optional>
#include <string>

#include "model/units.h"  // kLightSpeedMetresMegahertz

// The most segments a wire may get, to keep nec2c's run times in seconds.
inline constexpr int kMostSegmentsPerWire = 999;

// The count the guideline gives a wire: the least odd count with segments
// of lambda / 20 or less, cut back towards lambda / 10 for a thick wire
// whose segments would be under 8 radii (then under 4). None when no odd
// count keeps within the hard limits or the count would exceed
// kMostSegmentsPerWire.
std::optional<int> nec_guideline_segments(double length_m, double radius_m, double highest_mhz);

// The least odd count whose segments are no longer than lambda / 10, or
// kMostSegmentsPerWire + 1 when that would be more than the most.
int nec_fewest_segments(double length_m, double highest_mhz);

// Why `segments` segments on the wire break a hard limit, in words with the
// figures; empty when they keep within them.
std::string nec_segmentation_problem(double length_m, double radius_m, int segments, double highest_mhz);
