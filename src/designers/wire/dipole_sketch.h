// The dipole sketch and the length panel, shared by the wire designers: the
// half-wave dipole and both zepps draw their result screen with the two, and
// the quad draws its figures with the panel (whose figures the model makes). The centre-fed wire and the
// measures of its legs are also drawn under the wire beam's director.
#pragma once

#include <string_view>

// Where a centre-fed wire on row 10 ends: the columns of its two end
// insulators, and the last column of the left leg's wire (the centre
// insulator and feed point "O-O-O" always stand in columns 38 to 42).
struct WireEnds {
    int left_insulator;
    int right_insulator;
    int left_wire_end;
};

// The dipole's wire: end insulators in columns 5 and 75, the left leg's
// wire reaching the centre insulator.
inline constexpr WireEnds kDipoleWire{5, 75, 37};

// The wire on row 10: the centre insulator, the end insulators and the two
// legs of line glyphs between them.
void draw_centre_fed_wire(const WireEnds& ends);

// The measures of legs B and A on row 11 (from each end insulator to the
// feed point) with their letters, and "LEG" under each on row 12.
void draw_leg_measures(const WireEnds& ends);

// Clears the screen and draws, in light grey on black, the outer frame, the
// title at row 3 from title_column, and the sketch of a centre-fed dipole
// (rows 8 to 12) with its insulators and the measures of legs A and B.
void draw_dipole_diagram(int title_column, std::string_view title);

// The framed panel (rows 14 to 21) of the design frequency, the A-leg and
// B-leg (both leg_feet) and the total length, lengths in whole feet and
// inches, all in light grey on black: its captions, and the figures of
// length_panel_figures at their places. The arguments are left unchanged.
void show_length_panel(float total_feet, float leg_feet, float frequency_mhz);
