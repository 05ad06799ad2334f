// The delta loop's triangle.
#include "model/wire/loop_wires.h"

#include <cmath>

#include "model/antenna/model_parts.h"

AntennaModel delta_loop_model(const DeltaLoopLengths& lengths, float frequency_mhz, const ModelSettings& settings) {
    AntennaModel model = horizontal_model(ModelKind::resonant, frequency_mhz, settings);
    model.length_figures = {kDeltaLegFigure, kDeltaWireFigure};
    const double leg = length_metres(lengths.leg_feet, Unit::feet_inches);
    const double z = model.height_m;
    model.design = [settings, leg, z](double scale, const NecSweep& sweep) {
        NecDesign design = begin_design(settings, sweep);
        const double s = leg * scale;
        const double top = z + s * std::sqrt(3.0) / 2;
        // From the point it stands on, up the right side, across the top and
        // down the left: fed at the point, on the first segment of the right
        // side.
        add_loop(design, "delta", {{0, 0, z}, {0, s / 2, top}, {0, -s / 2, top}}, settings.wire_radius_m);
        design.feed = {0, 1};
        return design;
    };
    return model;
}
