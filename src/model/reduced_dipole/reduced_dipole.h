// Reduced-size dipole with loading coils: the size choices and coil choices
// it offers, its frequency argument, its figures as pure functions of the
// typed inputs, and its command-line entry.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "model/entry.h"

// The design frequency, 0.5 to 30 MHz.
inline constexpr Argument kReducedDipoleFrequency = design_frequency_argument({0.5f, 30});

// One of the seven sizes a dipole can be shortened to.
struct SizeChoice {
    std::string_view line;  // the choice's line in the size list
    int percent;            // of the full length, as the line shows it
    float fraction;         // of the full length
    float reactance_ohms;   // the loading coils make up for
};

// From 90 % down to 30 %, in the order the size list shows them.
extern const std::array<SizeChoice, 7> kSizeChoices;

// The coil-form diameters (inches) and winding pitches (turns per inch) on
// offer, in the order their lists show them.
inline constexpr std::array<float, 4> kCoilDiameters = {1.5f, 2, 2.5f, 3};
inline constexpr std::array<float, 4> kTurnsPerInch = {4, 6, 8, 10};

// The full length and every reduced length, listed before a size is chosen.
struct SizeList {
    float full_feet = 0;
    std::array<float, 7> reduced_feet{};  // by position in kSizeChoices
};

SizeList size_list(float frequency_mhz);

// The plan of one design.
struct ReducedDipolePlan {
    float frequency_mhz = 0;
    float full_feet = 0;
    float reduced_feet = 0;
    float load_inductance = 0;  // microhenrys
    float coil_diameter_inches = 0;
    float turns_per_inch = 0;
    float turns = 0;           // as computed
    float leg_a_feet = 0;      // coil to wire end
    float leg_b_feet = 0;      // feed point to coil
    float turns_used = 0;      // the turns to two decimals, which the coil is planned from
    float coil_length_inches = 0;
    float coil_form_length_inches = 0;
};

// The plan for a frequency in kReducedDipoleFrequency's range, a size (its
// position in kSizeChoices) and a coil diameter and pitch from the offered
// ones.
ReducedDipolePlan plan_reduced_dipole(float frequency_mhz, std::size_t size_index,
                                      float coil_diameter_inches, float turns_per_inch);

// reduced-dipole FREQUENCY_MHZ SIZE_PERCENT COIL_DIAMETER_INCHES TURNS_PER_INCH
extern const Entry kReducedDipoleEntry;
