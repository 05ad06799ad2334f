// The vertical's radiator and radials.
#include "model/vertical/vertical_wires.h"

#include "model/antenna/model_parts.h"

AntennaModel vertical_model(const VerticalDesign& design, const ModelSettings& settings) {
    const bool five_eighths = design.kind == VerticalKind::five_eighths_wave;
    const bool monopole = settings.ground == NecGround::perfect && !settings.height_given;
    AntennaModel model =
        horizontal_model(five_eighths ? ModelKind::loaded_radiator : ModelKind::resonant, design.frequency, settings);
    // A monopole on a perfect ground has no radials to cut.
    if (!five_eighths) model.length_figures = {kVerticalHeightFigure};
    if (!five_eighths && !monopole) model.length_figures.push_back(kVerticalRadialFigure);
    double base = 0;
    if (nec_soil(settings.ground) || (settings.ground == NecGround::perfect && settings.height_given)) {
        base = vertical_base(settings, model.design_mhz);
    }
    model.height_m = base;
    const double height = length_metres(design.height_feet, Unit::feet_inches);
    const double radial = length_metres(design.radial_feet, Unit::feet_inches);
    model.design = [settings, height, radial, monopole, base](double scale, const NecSweep& sweep) {
        NecDesign nec = begin_design(settings, sweep);
        const double radius = settings.wire_radius_m;
        nec.wires.push_back(model_wire("radiator", {0, 0, base}, {0, 0, base + height * scale}, radius));
        if (!monopole) {
            const double r = radial * scale;
            const NecPoint foot{0, 0, base};
            nec.wires.push_back(model_wire("radial 1", foot, {r, 0, base}, radius));
            nec.wires.push_back(model_wire("radial 2", foot, {0, r, base}, radius));
            nec.wires.push_back(model_wire("radial 3", foot, {-r, 0, base}, radius));
            nec.wires.push_back(model_wire("radial 4", foot, {0, -r, base}, radius));
        }
        nec.feed = {0, 1};  // the radiator's base
        return nec;
    };
    return model;
}
