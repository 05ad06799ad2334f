// The wire beam's two elements.
#include "model/wire/wire_beam_wires.h"

#include "model/antenna/model_parts.h"

// Builds the beam's model as two parallel straight wires, and leaves in it a function that makes a
// new NecDesign for each scale and sweep it is called with.
AntennaModel wire_beam_model(const WireBeamLengths& lengths, float frequency_mhz, const ModelSettings& settings) {
    AntennaModel model = horizontal_model(ModelKind::beam, frequency_mhz, settings);
    // A builder trims the driven element alone: its two legs. The director
    // and the spacing stay as designed.
    model.length_figures = {kBeamLegAFigure, kBeamLegBFigure};
    const double leg = length_metres(lengths.leg_feet, Unit::feet_inches);
    const double spacing = length_metres(lengths.spacing_feet, Unit::feet_inches);
    const double director = length_metres(lengths.director_feet, Unit::feet_inches);
    const double z = model.height_m;
    // The captures are copies, because the function is called after this one has returned. At a
    // scale of 1.02 a 5 m leg becomes 5.1 m.
    model.design = [settings, leg, spacing, director, z](double scale, const NecSweep& sweep) {
        NecDesign design = begin_design(settings, sweep);
        const double radius = settings.wire_radius_m;
        design.wires.push_back(model_wire("driven element", {0, -leg * scale, z}, {0, leg * scale, z}, radius));
        design.wires.push_back(
            model_wire("director", {spacing, -director / 2, z}, {spacing, director / 2, z}, radius));
        // The feed refers to the driven element by its place in the wires, so that wire must stay
        // the first one pushed.
        design.feed = {0, 0};
        design.pattern = beam_pattern(settings);
        return design;
    };
    return model;
}
