// What the antennas' models share: a design's lengths in metres, the base
// height over the ground, the conductor's name, the beam pattern, and the
// wires and loops the geometry is built of.
//
// The geometry, in metres, with z up and the beams pointing along +x. Over
// a ground with no height given, the lowest wire hangs half a wave up but
// no higher than 15 m (a vertical's base a tenth of a wave up but no higher
// than 5 m): heights a ham can reach.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/antenna/antenna_model.h"
#include "model/antenna/model_settings.h"
#include "model/antenna/nec_design.h"
#include "model/units.h"

// A stored length in its unit (feet, feet and inches, an inch length or
// inches) in metres: feet x 0.3048, inches x 0.0254.
double length_metres(float length, Unit unit);

// The wavelength in metres at a frequency in MHz.
double wavelength_m(double mhz);

// The height of a horizontal antenna's lowest wire: 0 in free space, the
// height given, or half a wave but no higher than 15 m.
double horizontal_base(const ModelSettings& settings, double mhz);

// The height of an elevated vertical's base over a real ground: the height
// given, or a tenth of a wave but no higher than 5 m.
double vertical_base(const ModelSettings& settings, double mhz);

// The series inductance per metre that insulation adds to a thin wire, in
// henrys per metre: L' = (mu0 / 2 pi) (1 - 1 / er) ln(b / a), with a the
// conductor's radius and b the insulation's outer radius (the insulation's
// field energy taken as that of the same wire in air, less its share in
// the dielectric). It holds for insulation thin against the wavelength, of
// moderate permittivity, on a wire away from other conductors.
double insulation_inductance_h_per_m(double conductor_radius_m, const WireInsulation& insulation);

// A model begun for a design frequency: its kind, the settings' wire as its
// conductor and the base of a horizontal antenna as its height.
AntennaModel horizontal_model(ModelKind kind, float design_mhz, const ModelSettings& settings);

// A design begun with the settings' ground and conductor, over the sweep.
NecDesign begin_design(const ModelSettings& settings, const NecSweep& sweep);

// A beam's pattern: along the horizon in free space; over a ground, where
// the horizon gets nothing, every elevation from 1 to 89 degrees, so the
// take-off angle can be found.
NecPatternCut beam_pattern(const ModelSettings& settings);

// A straight wire, segmented by the guideline.
NecWire model_wire(std::string name, NecPoint from, NecPoint to, double radius);

// The segment length of a design segmented finely around a feed or a
// load: a wavelength at the design frequency over `per_wavelength`, but
// not under 8 radii (the thin-wire kernel's guideline).
double fine_pitch_m(double mhz, double radius, double per_wavelength);

// A straight wire cut into segments of about `pitch`: the nearest odd
// count (as the guideline's counts are, for a middle segment), one at least.
NecWire pitched_wire(std::string name, NecPoint from, NecPoint to, double radius, double pitch);

// A closed loop through the corners in order, its sides named
// "NAME side 1" and on.
void add_loop(NecDesign& design, const std::string& name, const std::vector<NecPoint>& corners, double radius);
