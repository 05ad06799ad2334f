// The straight wire and the square loop of the length-panel designs.
#include "model/wire/length_panel_wires.h"

#include <iterator>

#include "model/antenna/model_parts.h"

namespace {

// Builds antenna models from panel lengths in feet: a straight wire from the total, or a square
// loop from the leg. Each model keeps a function that draws the wires again for a given scale, and
// lists these three figures as the lengths that follow the scale; the panel's frequency is left
// out.
constexpr std::size_t kPanelLengths[] = {kPanelALegFigure, kPanelBLegFigure, kPanelTotalFigure};

}  // namespace

AntennaModel centre_fed_wire_model(const PanelLengths& lengths, float frequency_mhz, ModelKind kind,
                                   const ModelSettings& settings) {
    AntennaModel model = horizontal_model(kind, frequency_mhz, settings);
    model.length_figures.assign(std::begin(kPanelLengths), std::end(kPanelLengths));
    const double total = length_metres(lengths.total_feet, Unit::feet_inches);
    const double z = model.height_m;
    // The captures are copies because the function is stored in the model and may run after the
    // arguments are gone.
    model.design = [settings, total, z](double scale, const NecSweep& sweep) {
        NecDesign design = begin_design(settings, sweep);
        // The scale changes the length only; the height z stays put. A 10 m wire at scale 1.02
        // runs from -5.1 to 5.1 m.
        const double half = total * scale / 2;
        design.wires.push_back(model_wire("wire", {0, -half, z}, {0, half, z}, settings.wire_radius_m));
        design.feed = {0, 0};
        return design;
    };
    return model;
}

AntennaModel quad_loop_model(const PanelLengths& lengths, float frequency_mhz, const ModelSettings& settings) {
    AntennaModel model = horizontal_model(ModelKind::resonant, frequency_mhz, settings);
    model.length_figures.assign(std::begin(kPanelLengths), std::end(kPanelLengths));
    const double side = length_metres(lengths.leg_feet, Unit::feet_inches);
    const double z = model.height_m;
    model.design = [settings, side, z](double scale, const NecSweep& sweep) {
        NecDesign design = begin_design(settings, sweep);
        const double s = side * scale;
        // The bottom side goes first because the feed below names wire 0. It stays at z while the
        // top moves with the scale.
        add_loop(design, "quad", {{0, -s / 2, z}, {0, s / 2, z}, {0, s / 2, z + s}, {0, -s / 2, z + s}},
                 settings.wire_radius_m);
        design.feed = {0, 0};  // the middle of the bottom side
        return design;
    };
    return model;
}
