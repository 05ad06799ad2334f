// Models made by hand for the tests of the search (the designs' own models
// come from antenna_model): a dipole, a two-element beam and a bare
// radiator to be loaded, each with the figures a rescaling changes.
#pragma once

#include "model/antenna/antenna_model.h"

inline constexpr double kTestMhz = 14.2;
inline constexpr double kTestDipoleM = 10.1;     // the dipole's wire
inline constexpr double kTestRadiusM = 0.000814;  // #14 wire

// Settings over a ground (free space by default), with the line's z0.
ModelSettings test_settings(NecGround ground = NecGround::free_space, double z0_ohm = 50);

// A dipole of kTestDipoleM for kTestMhz along y, its cut-to figures the
// total length (in metres) and a leg (in feet).
AntennaModel test_dipole(const ModelSettings& settings, ModelKind kind = ModelKind::resonant);

// A driven element and a director 2 m ahead along +x, with the pattern cut
// the designs ask for: along the horizon in free space, every elevation
// from 1 to 89 degrees over a ground.
AntennaModel test_beam(const ModelSettings& settings);

// The same beam as a builder trims it: a rescaling scales the driven
// element alone (its one cut-to figure), the director and the spacing stay.
AntennaModel test_trimmed_beam(const ModelSettings& settings);

// A vertical radiator of 13.2 m for kTestMhz (a five-eighths wave) whose
// coil the model works out.
AntennaModel test_loaded_radiator(const ModelSettings& settings);
