// Conductor radius of a wire gauge, from WireGaugeTable.
#include "model/feedline/wire_gauge.h"

#include "model/arithmetic.h"

void gauge_radius(float& gauge, float& radius) {
    float diameter_mm = 0;
    for (const WireGauge& entry : WireGaugeTable) {
        if (gauge == entry.gauge) diameter_mm = entry.diameter_mm;
    }
    // The diameter in inches is held as a float before it is halved.
    const float diameter_inches = store(static_cast<Real>(diameter_mm) * 0.0394f);
    radius = store(static_cast<Real>(diameter_inches) / 2);
}
