// The dipole sketch and the length panel, shared by the wire designers.
#include "designers/wire/dipole_sketch.h"

void draw_dipole_diagram(int /*title_column*/, std::string_view /*title*/) {
    // Not built yet.
}

void show_length_panel(float /*total_feet*/, float /*leg_feet*/, float /*frequency_mhz*/) {
    // Not built yet.
}
