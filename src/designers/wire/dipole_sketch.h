// The dipole sketch and the length panel, shared by the wire designers.
#pragma once

#include <string_view>

// Clears the screen and draws the dipole sketch with its title at row 3 (or
// as the sketch places it) from title_column.
void draw_dipole_diagram(int title_column, std::string_view title);

// The panel of total length, leg length (feet and inches) and frequency.
void show_length_panel(float total_feet, float leg_feet, float frequency_mhz);
