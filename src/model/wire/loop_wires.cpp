// The delta loop's triangle.
#include "model/wire/loop_wires.h"

#include <cmath>

#include "model/antenna/model_parts.h"

namespace {

// Segments of a sixtieth of a wave: about 60 on the loop.
constexpr double kSegmentsPerWavelength = 60;

}  // namespace

AntennaModel delta_loop_model(const DeltaLoopLengths& lengths, float frequency_mhz, const ModelSettings& settings) {
    AntennaModel model = horizontal_model(ModelKind::resonant, frequency_mhz, settings);
    model.length_figures = {kDeltaLegFigure, kDeltaWireFigure};
    const double leg = length_metres(lengths.leg_feet, Unit::feet_inches);
    const double z = model.height_m;
    const double radius = settings.wire_radius_m;
    const double pitch = fine_pitch_m(model.design_mhz, radius, kSegmentsPerWavelength);
    model.design = [settings, leg, z, radius, pitch](double scale, const NecSweep& sweep) {
        NecDesign design = begin_design(settings, sweep);
        const double s = leg * scale;
        // The point it stands on is the middle of a feed segment of its own,
        // one segment long across the point, so that the source sits
        // symmetrically between the two sides. The sides meet its ends and
        // are each half a segment shorter, so the loop keeps its wire
        // length; the top stays a full leg.
        const double gap = pitch;
        const double side = s - gap / 2;
        const double half_span = (s - gap) / 2;
        const double top = z + std::sqrt(side * side - half_span * half_span);
        const NecPoint feed_left{0, -gap / 2, z};
        const NecPoint feed_right{0, gap / 2, z};
        const NecPoint top_right{0, s / 2, top};
        const NecPoint top_left{0, -s / 2, top};
        design.wires.push_back(pitched_wire("delta feed at the point", feed_left, feed_right, radius, pitch));
        design.wires.push_back(pitched_wire("delta right side", feed_right, top_right, radius, pitch));
        design.wires.push_back(pitched_wire("delta top", top_right, top_left, radius, pitch));
        design.wires.push_back(pitched_wire("delta left side", top_left, feed_left, radius, pitch));
        design.wires.front().segments = 1;
        design.feed = {0, 1};
        return design;
    };
    return model;
}
