// The dipole sketch and the length panel, shared by the wire designers: the
// half-wave dipole and both zepps draw their result screen with the two, and
// the quad draws its figures with the panel.
#pragma once

#include <string_view>

// Clears the screen and draws, in light grey on black, the outer frame, the
// title at row 3 from title_column, and the sketch of a centre-fed dipole
// (rows 8 to 12) with its insulators and the measures of legs A and B.
void draw_dipole_diagram(int title_column, std::string_view title);

// The framed panel (rows 14 to 21) of the design frequency, the A-leg and
// B-leg (both leg_feet) and the total length, lengths in whole feet and
// inches, all in light grey on black. The arguments are left unchanged.
void show_length_panel(float total_feet, float leg_feet, float frequency_mhz);
