// The hand-made models of the search's tests.
#include "nec/test_models.h"

namespace {


// Makes small antenna models whose design callback builds a fresh NecDesign for a given scale and
// sweep, so a search can try rescaled antennas. Each model function takes its fixed figures from
// common, and its callback starts from begin and then adds wires and a feed. The callbacks hold
// copies of the settings and the height, so a model stays usable after the caller's settings are
// gone.
NecDesign begin(const ModelSettings& settings, const NecSweep& sweep) {
    NecDesign design;
    design.title = "test model";
    design.ground = settings.ground;
    design.conductivity_s_per_m = settings.conductivity;
    design.sweep = sweep;
    return design;
}

AntennaModel common(const ModelSettings& settings, ModelKind kind) {
    AntennaModel model;
    model.kind = kind;
    model.design_mhz = kTestMhz;
    model.height_m = settings.ground == NecGround::free_space ? 0 : 10;
    return model;
}

}  // namespace

// Only the ground and z0 are replaced; the conductivity that begin passes on stays the default
// one.
ModelSettings test_settings(NecGround ground, double z0_ohm) {
    ModelSettings settings = default_model_settings();
    settings.ground = ground;
    settings.z0_ohm = z0_ohm;
    return settings;
}

AntennaModel test_dipole(const ModelSettings& settings, ModelKind kind) {
    AntennaModel model = common(settings, kind);
    // Both figures describe the wire at scale 1, one in each unit: the leg is 10.1 / 2 = 5.05 m,
    // about 16.57 ft.
    model.lengths = {{"TOTAL LENGTH", kTestDipoleM, Unit::metres, {}},
                     {"A-LEG", static_cast<double>(kTestDipoleM / 2 / kMetresPerFoot), Unit::feet, {}}};
    const double z = model.height_m;
    model.design = [settings, z](double scale, const NecSweep& sweep) {
        NecDesign design = begin(settings, sweep);
        // Scaling acts about the centre: a scale of 1.02 gives 10.302 m, 5.151 m to each side, and
        // the feed stays in the middle.
        const double half = kTestDipoleM * scale / 2;
        design.wires.push_back({"wire", {0, -half, z}, {0, half, z}, kTestRadiusM, 0});
        design.feed = {0, 0};
        return design;
    };
    return model;
}

AntennaModel test_beam(const ModelSettings& settings) {
    AntennaModel model = common(settings, ModelKind::beam);
    model.lengths = {{"DRIVEN", kTestDipoleM, Unit::metres, {}}, {"DIRECTOR", 9.6, Unit::metres, {}}};
    const double z = model.height_m;
    model.design = [settings, z](double scale, const NecSweep& sweep) {
        NecDesign design = begin(settings, sweep);
        const double driven = kTestDipoleM * scale / 2;
        const double director = 9.6 * scale / 2;
        design.wires.push_back({"driven element", {0, -driven, z}, {0, driven, z}, kTestRadiusM, 0});
        // The spacing scales with the lengths, so the beam keeps its proportions: at 1.05 the
        // director is 10.08 m long and 2.1 m ahead.
        design.wires.push_back({"director", {2 * scale, -director, z}, {2 * scale, director, z}, kTestRadiusM, 0});
        design.feed = {0, 0};
        // Over a ground the cut takes 89 elevations in steps of 1 degree from 1, ending at 1 + 88
        // = 89.
        design.pattern = settings.ground == NecGround::free_space ? NecPatternCut{} : NecPatternCut{1.0, 180.0, 89, 1.0};
        return design;
    };
    return model;
}

AntennaModel test_trimmed_beam(const ModelSettings& settings) {
    AntennaModel model = common(settings, ModelKind::beam);
    model.lengths = {{"DRIVEN", kTestDipoleM, Unit::metres, {}}};
    const double z = model.height_m;
    model.design = [settings, z](double scale, const NecSweep& sweep) {
        NecDesign design = begin(settings, sweep);
        const double driven = kTestDipoleM * scale / 2;
        // No scale here, nor in the 2 m spacing: at 1.05 the driven element grows to 10.605 m
        // while the director stays 9.6 m, so the proportions change with the scale.
        const double director = 9.6 / 2;
        design.wires.push_back({"driven element", {0, -driven, z}, {0, driven, z}, kTestRadiusM, 0});
        design.wires.push_back({"director", {2, -director, z}, {2, director, z}, kTestRadiusM, 0});
        design.feed = {0, 0};
        design.pattern = settings.ground == NecGround::free_space ? NecPatternCut{} : NecPatternCut{1.0, 180.0, 89, 1.0};
        return design;
    };
    return model;
}

AntennaModel test_loaded_radiator(const ModelSettings& settings) {
    AntennaModel model = common(settings, ModelKind::loaded_radiator);
    model.design = [settings](double scale, const NecSweep& sweep) {
        NecDesign design = begin(settings, sweep);
        // The lower end stays at 1 m whatever the ground, and the scale moves only the top: 1.1
        // gives 14.52 m of wire ending at 15.52 m. The model's height_m is not used here.
        design.wires.push_back({"radiator", {0, 0, 1}, {0, 0, 1 + 13.2 * scale}, kTestRadiusM, 0});
        // Segment 1 is the lowest, since the wire runs upwards.
        design.feed = {0, 1};
        return design;
    };
    return model;
}
