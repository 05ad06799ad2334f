// What one NEC-2 model of a wire antenna is: the wires (all in metres), the
// source, the loads, the ground and the frequencies to run, as the designers
// describe it. nec_deck.h turns it into the card deck nec2c reads.
//
// Numbers are double: a model's geometry is computed once per run and
// printed with more digits than a float holds, so that ends meant to meet
// print identically.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A point in metres. NEC's axes: z up from the ground plane (z = 0).
struct NecPoint {
    double x, y, z;

    friend bool operator==(const NecPoint&, const NecPoint&) = default;
};

// A straight wire from `from` to `to`. Wires join only where they share an
// end point exactly (the same NecPoint value, not one computed twice).
struct NecWire {
    std::string name;   // for messages and the deck's comments
    NecPoint from, to;
    double radius_m;
    int segments = 0;   // 0: chosen by the segmentation guideline
    bool insulated = true;  // carries the design's insulation, if any (a coil's own segment does not)
};

// One segment of one wire. `wire` is the wire's place in NecDesign::wires
// (from 0; the deck tags it wire + 1). `segment` counts from the wire's
// `from` end, 1 to its segment count; 0 means the middle segment, which
// needs an odd count (counts chosen by the guideline always are).
struct NecSegmentRef {
    std::size_t wire = 0;
    int segment = 0;
};

// A lumped series inductance (a loading coil) in one segment, with its loss
// resistance if any. The inductance is the designer's figure before any
// rounding for display.
struct NecSeriesInductor {
    NecSegmentRef at;
    double inductance_h;
    double resistance_ohm = 0.0;
};

// Conductivities for NecDesign::conductivity_s_per_m.
inline constexpr double kCopperConductivity = 5.8e7;          // S/m
inline constexpr double kAluminiumAlloyConductivity = 2.5e7;  // S/m, 6061-T6 tubing

// The ground under the antenna. The three real grounds are the soil
// constants commonly quoted for HF work (kPoorSoil and so on below).
enum class NecGround { free_space, perfect, poor, average, good };

// Relative permittivity and conductivity of a real ground.
struct NecSoil {
    double relative_permittivity;
    double conductivity_s_per_m;
};

inline constexpr NecSoil kPoorSoil{5.0, 0.001};      // sandy, rocky, city ground
inline constexpr NecSoil kAverageSoil{13.0, 0.005};  // average farmland
inline constexpr NecSoil kGoodSoil{20.0, 0.0303};    // rich pasture, marshy ground

// The soil of a real ground; none for free space and the perfect ground.
std::optional<NecSoil> nec_soil(NecGround ground);

// `count` frequencies from `start_mhz` in steps of `step_mhz` (the step must
// be positive when the count is above one).
struct NecSweep {
    double start_mhz = 0.0;
    double step_mhz = 0.0;
    int count = 1;
};

// The swept frequencies in MHz, lowest first, as start + i * step. nec2c
// prints each frequency with five significant digits only; pair results with
// these instead.
std::vector<double> nec_sweep_frequencies(const NecSweep& sweep);

// The highest swept frequency, which sets the segmentation.
double nec_highest_frequency_mhz(const NecSweep& sweep);

// An azimuth cut of the far field at one elevation. The convention: a beam
// points along +x, so azimuth 0 is forward and 180 is back. In NEC's angles
// theta = 90 - elevation and phi = azimuth. The azimuths are 0, step,
// 2 * step and so on below 360, so the step must divide 360 (and be 1 or
// more); the default 180 gives just forward and back. For a beam in free space the elevation of
// the main lobe is 0; over ground the designer picks the take-off angle.
// Over ground the elevation must not be negative.
struct NecPatternCut {
    double elevation_deg = 0.0;
    double azimuth_step_deg = 180.0;
    // More cuts at higher elevations: `elevations` in all, from
    // elevation_deg up in steps of elevation_step_deg (over a ground, to
    // find the take-off angle where a beam's gain is greatest).
    int elevations = 1;
    double elevation_step_deg = 1.0;
};

struct NecDesign {
    std::string title;               // the design's name: the first CM line
    std::vector<std::string> notes;  // its inputs, one CM line each
    std::vector<NecWire> wires;
    NecSegmentRef feed;              // the one voltage source (1 V)
    std::optional<double> conductivity_s_per_m;  // of every wire; none: perfect
    std::vector<NecSeriesInductor> inductors;
    // Insulated wire: the series inductance per metre its insulation adds,
    // on every insulated wire; none for bare wire.
    std::optional<double> insulation_h_per_m;
    NecGround ground = NecGround::free_space;
    NecSweep sweep;
    std::optional<NecPatternCut> pattern;  // none: impedances only
};
