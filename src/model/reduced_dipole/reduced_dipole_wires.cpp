// The reduced dipole's legs and coils.
#include "model/reduced_dipole/reduced_dipole_wires.h"

#include <algorithm>
#include <string>

#include "model/antenna/model_parts.h"
#include "model/coil/wheeler_coil.h"
#include "model/arguments.h"
#include "model/reduced_dipole/plan_figures.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Segments of a hundredth of a wave: the coil's own segment is as long as
// its neighbours, and the short dipole (under half a wave) gets at most
// about fifty.
constexpr double kSegmentsPerWavelength = 100;

// A coil whose winding is longer than this share of the inner leg it ends
// is no longer a load at one point of the wire, as the model has it.
constexpr double kLongestCoilShareOfLeg = 0.5;

// The coil the screen describes, as wound: its turns over its length on
// its form's diameter, by Wheeler's formula, in henrys.
double wound_henrys(const ReducedDipolePlan& plan, double turns) {
    const double length = turns / static_cast<double>(plan.turns_per_inch);
    return static_cast<double>(wheeler_inductance_uh(plan.coil_diameter_inches, static_cast<float>(length),
                                                     static_cast<float>(turns))) *
           1e-6;
}

// The dipole with outer legs of `outer` and inner legs of `inner` metres
// (each from the centre to a coil's centre), and coils of `henrys` with
// the loss of the coils' Q at the design frequency.
struct Build {
    ModelSettings settings;
    double z;
    double pitch;
    double omega;

    NecDesign operator()(double outer, double inner, double henrys, const NecSweep& sweep) const {
        NecDesign design = begin_design(settings, sweep);
        const double radius = settings.wire_radius_m;
        const double half = pitch / 2;
        const double a = outer;
        const double b = inner;
        // Each coil on a wire of one segment of its own, centred where the
        // inner leg meets the outer leg; the legs run from its ends.
        design.wires.push_back(pitched_wire("left outer leg", {0, -(b + half), z}, {0, -(a + b), z}, radius, pitch));
        design.wires.push_back(model_wire("left coil", {0, -(b - half), z}, {0, -(b + half), z}, radius));
        design.wires.push_back(pitched_wire("inner legs", {0, -(b - half), z}, {0, b - half, z}, radius, pitch));
        design.wires.push_back(model_wire("right coil", {0, b - half, z}, {0, b + half, z}, radius));
        design.wires.push_back(pitched_wire("right outer leg", {0, b + half, z}, {0, a + b, z}, radius, pitch));
        // The coils' own segments carry the coils, not the wire's insulation.
        for (const std::size_t coil : {1U, 3U}) {
            design.wires[coil].segments = 1;
            design.wires[coil].insulated = false;
        }
        design.feed = {2, 0};
        const double loss = omega * henrys / settings.coil_q;
        design.inductors.push_back({{1, 1}, henrys, loss});
        design.inductors.push_back({{3, 1}, henrys, loss});
        return design;
    }
};

}  // namespace

AntennaModel reduced_dipole_model(const ReducedDipolePlan& plan, const ModelSettings& settings) {
    AntennaModel model = horizontal_model(ModelKind::resonant, plan.frequency_mhz, settings);
    // Cut by a search each, the rest as designed: the turns (on the
    // screen's form and pitch) and the outer legs (with the coil as wound).
    model.length_figures = {};
    const double outer = length_metres(plan.leg_a_feet, Unit::feet_inches);
    const double inner = length_metres(plan.leg_b_feet, Unit::feet_inches);
    const double omega = 2 * kPi * model.design_mhz * 1e6;
    const double wound = wound_henrys(plan, plan.turns_used);
    // Five segments at least on each inner leg, however short.
    const double pitch = std::max(std::min(fine_pitch_m(model.design_mhz, settings.wire_radius_m, kSegmentsPerWavelength),
                                           inner / 5),
                                  8 * settings.wire_radius_m);
    const Build build{settings, model.height_m, pitch, omega};

    model.coil = ModelCoil{static_cast<double>(plan.load_inductance), wound * 1e6, settings.coil_q,
                           omega * wound / settings.coil_q};
    // Every length rescaled, the coils as wound.
    model.design = [build, outer, inner, wound](double scale, const NecSweep& sweep) {
        return build(outer * scale, inner * scale, wound, sweep);
    };
    // More turns lower the resonance about as the root of the inductance,
    // which grows about as the turns: the first step goes twice as far.
    model.variables.push_back({plan_figure_place(&ReducedDipolePlan::turns_used), {},
                               static_cast<double>(plan.turns_used), 2.0, true,
                               [build, outer, inner, plan](double turns, const NecSweep& sweep) {
                                   return build(outer, inner, wound_henrys(plan, turns), sweep);
                               }});
    // The coil takes up much of the resonance, so the outer legs must
    // change more than the resonance does: half as far again.
    model.variables.push_back({plan_figure_place(&ReducedDipolePlan::leg_a_feet), {},
                               static_cast<double>(plan.leg_a_feet), 1.5, true,
                               [build, inner, wound](double feet, const NecSweep& sweep) {
                                   return build(feet * static_cast<double>(kMetresPerFoot), inner, wound, sweep);
                               }});

    const double coil_inches = static_cast<double>(plan.coil_length_inches);
    const double leg_inches = static_cast<double>(plan.leg_b_feet) * 12;
    if (coil_inches > kLongestCoilShareOfLeg * leg_inches) {
        model.length_notes.push_back({{"the coil, ", " long, is longer than half the inner leg it ends (",
                          "): the model's coil at one point of the wire does not hold for it"},
                         {{coil_inches, Unit::inches}, {leg_inches, Unit::inches}}});
    }
    return model;
}
