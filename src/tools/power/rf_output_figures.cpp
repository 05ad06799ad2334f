// The RF output figures: the expected RMS output from the class's
// efficiency, the DC input, and the peak envelope power of the linear
// classes.
#include "tools/power/rf_output.h"

#include "model/arithmetic.h"
#include "model/number_text.h"

RfOutputFigures rf_output_figures(float volts, float amperes, const AmplifierClassRow& amplifier) {
    RfOutputFigures figures;
    figures.amplifier = &amplifier;
    // One product, rounded once when stored.
    figures.rms_exact = store(static_cast<Real>(volts) * amperes * amplifier.efficiency);
    figures.rms_shown = floor_int(figures.rms_exact);
    figures.dc_input = store(static_cast<Real>(volts) * amperes);
    // Floored as evaluated, before it is stored; 1.414 is the float
    // constant, not the square root of 2.
    figures.pep = store(floor_int(static_cast<Real>(figures.rms_exact) * 1.414f));
    if (!amplifier.has_pep) figures.pep = 0;
    return figures;
}
