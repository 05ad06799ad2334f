// The filter capacitor figures: the load resistance, then the capacitance
// for it and its double, each cut down to whole microfarads.
#include "tools/power/filter_caps.h"

#include "model/arithmetic.h"
#include "model/number_text.h"

FilterCapsFigures filter_caps_figures(float output_volts, float amperes) {
    FilterCapsFigures figures;
    figures.output_volts = output_volts;
    figures.amperes = amperes;
    figures.load_resistance = store(checked_divide(output_volts, amperes));
    // 0.0132696386 is 5 / (6.28 * 60): farads per ohm of load, taken to
    // microfarads after the division.
    figures.capacitance =
        store(checked_divide(0.0132696386f, figures.load_resistance) * 1000000.0);
    figures.double_capacitance = store(static_cast<Real>(figures.capacitance) * 2);
    // Floored, never rounded up: the capacitor is chosen close to the
    // higher figure.
    figures.low_value = floor_int(figures.capacitance);
    figures.high_value = floor_int(figures.double_capacitance);
    return figures;
}
