// The vertical's radiator and radials.
#include "model/vertical/vertical_wires.h"

#include "model/antenna/model_parts.h"
#include "model/arguments.h"

namespace {

// Radials shorter than this share of a quarter wave do not make a ground
// plane: the radiator and its radials resonate well above the design.
constexpr double kShortestRadialShare = 0.95;

// The radiator fed at its base over four level radials (none for a
// monopole on the perfect ground).
NecDesign vertical_design(const ModelSettings& settings, double base, double height, double radial, bool monopole,
                          const NecSweep& sweep) {
    NecDesign nec = begin_design(settings, sweep);
    const double radius = settings.wire_radius_m;
    nec.wires.push_back(model_wire("radiator", {0, 0, base}, {0, 0, base + height}, radius));
    if (!monopole) {
        const NecPoint foot{0, 0, base};
        nec.wires.push_back(model_wire("radial 1", foot, {radial, 0, base}, radius));
        nec.wires.push_back(model_wire("radial 2", foot, {0, radial, base}, radius));
        nec.wires.push_back(model_wire("radial 3", foot, {-radial, 0, base}, radius));
        nec.wires.push_back(model_wire("radial 4", foot, {0, -radial, base}, radius));
    }
    nec.feed = {0, 1};  // the radiator's base
    return nec;
}

}  // namespace

AntennaModel vertical_model(const VerticalDesign& design, const ModelSettings& settings) {
    const bool five_eighths = design.kind == VerticalKind::five_eighths_wave;
    const bool monopole = settings.ground == NecGround::perfect && !settings.height_given;
    AntennaModel model =
        horizontal_model(five_eighths ? ModelKind::loaded_radiator : ModelKind::resonant, design.frequency, settings);
    // A monopole on a perfect ground has only its radiator to cut.
    if (!five_eighths && monopole) model.length_figures = {kVerticalHeightFigure};
    double base = 0;
    if (nec_soil(settings.ground) || (settings.ground == NecGround::perfect && settings.height_given)) {
        base = vertical_base(settings, model.design_mhz);
    }
    model.height_m = base;
    const double height = length_metres(design.height_feet, Unit::feet_inches);
    const double radial = length_metres(design.radial_feet, Unit::feet_inches);
    model.design = [settings, height, radial, monopole, base](double scale, const NecSweep& sweep) {
        return vertical_design(settings, base, height * scale, radial * scale, monopole, sweep);
    };
    if (five_eighths || monopole) return model;

    // Over radials, the quarter wave's radials are a quarter wave: the
    // ground plane they make is what the radiator resonates against. The
    // model gives them, and cuts the radiator to resonate over them; the
    // screen's figures stay as they are.
    const double quarter_wave = wavelength_m(model.design_mhz) / 4;
    const double feet_per_metre = 1 / static_cast<double>(kMetresPerFoot);
    if (radial < kShortestRadialShare * quarter_wave) {
        model.length_notes.push_back({{"the radials, ", ", are shorter than the quarter wave a ground plane needs (",
                          "): the radiator is cut to resonate over quarter-wave radials"},
                         {{static_cast<double>(design.radial_feet), Unit::feet},
                          {static_cast<double>(static_cast<float>(quarter_wave * feet_per_metre)), Unit::feet}}});
    }
    model.advice.push_back({kVerticalRadialFigure, {}, quarter_wave * feet_per_metre});
    model.variables.push_back({kVerticalHeightFigure, {}, static_cast<double>(design.height_feet), 1.0, false,
                               [settings, base, quarter_wave, feet_per_metre](double feet, const NecSweep& sweep) {
                                   return vertical_design(settings, base, feet / feet_per_metre, quarter_wave,
                                                          false, sweep);
                               }});
    return model;
}
