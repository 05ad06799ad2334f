// The pieces every antenna's model is built from.
#include "model/antenna/model_parts.h"

#include "model/arguments.h"
#include "model/antenna/model_setting.h"

#include <algorithm>
#include <cmath>
#include <utility>

double length_metres(float length, Unit unit) {
    return static_cast<double>(convert_length(length, unit, Unit::metres));
}

double wavelength_m(double mhz) { return kLightSpeedMetresMegahertz / mhz; }

// Half a wave up, where a horizontal wire's gain is at its best low angle,
// but no higher than 15 m: the top of a tall tree or a push-up mast, as
// high as most hams can hang a wire. From 10 MHz up half a wave is below
// it; on 40, 80 and 160 m the wire hangs at 15 m, as such wires are hung.
double horizontal_base(const ModelSettings& settings, double mhz) {
    constexpr double kHighestDefaultM = 15.0;
    if (settings.ground == NecGround::free_space) return 0;
    return settings.height_given ? settings.height_m : std::min(wavelength_m(mhz) / 2, kHighestDefaultM);
}

// A tenth of a wave up, clear of people and the ground's losses under the
// radials, but no higher than 5 m: a roof or a short mast, where a ham puts
// an elevated ground plane's base (a tenth of a wave on 80 m would be 8 m).
double vertical_base(const ModelSettings& settings, double mhz) {
    constexpr double kHighestDefaultM = 5.0;
    return settings.height_given ? settings.height_m : std::min(wavelength_m(mhz) / 10, kHighestDefaultM);
}

double insulation_inductance_h_per_m(double conductor_radius_m, const WireInsulation& insulation) {
    constexpr double kMu0Over2Pi = 2e-7;  // H/m
    const double outer = conductor_radius_m + insulation.thickness_m;
    return kMu0Over2Pi * (1 - 1 / insulation.relative_permittivity) * std::log(outer / conductor_radius_m);
}

AntennaModel horizontal_model(ModelKind kind, float design_mhz, const ModelSettings& settings) {
    AntennaModel model;
    model.kind = kind;
    model.design_mhz = design_mhz;
    model.height_m = horizontal_base(settings, design_mhz);
    model.conductor_parts = wire_of(settings);
    return model;
}

NecDesign begin_design(const ModelSettings& settings, const NecSweep& sweep) {
    NecDesign design;
    design.ground = settings.ground;
    design.conductivity_s_per_m = settings.conductivity;
    if (settings.insulation) {
        design.insulation_h_per_m = insulation_inductance_h_per_m(settings.wire_radius_m, *settings.insulation);
    }
    design.sweep = sweep;
    return design;
}

NecPatternCut beam_pattern(const ModelSettings& settings) {
    if (settings.ground == NecGround::free_space) return NecPatternCut{};
    return NecPatternCut{1.0, 180.0, 89, 1.0};
}

NecWire model_wire(std::string name, NecPoint from, NecPoint to, double radius) {
    return {std::move(name), from, to, radius, 0};
}

double fine_pitch_m(double mhz, double radius, double per_wavelength) {
    return std::max(wavelength_m(mhz) / per_wavelength, 8 * radius);
}

NecWire pitched_wire(std::string name, NecPoint from, NecPoint to, double radius, double pitch) {
    const double length = std::hypot(to.x - from.x, to.y - from.y, to.z - from.z);
    const double pieces = length / pitch;
    int segments = std::max(1, static_cast<int>(std::lround(pieces)));
    if (segments % 2 == 0) segments += pieces > segments ? 1 : -1;
    return {std::move(name), from, to, radius, segments};
}

void add_loop(NecDesign& design, const std::string& name, const std::vector<NecPoint>& corners, double radius) {
    for (std::size_t side = 0; side < corners.size(); ++side) {
        design.wires.push_back(model_wire(name + " side " + std::to_string(side + 1), corners[side],
                                          corners[(side + 1) % corners.size()], radius));
    }
}
