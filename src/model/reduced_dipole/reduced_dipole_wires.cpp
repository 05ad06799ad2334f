// The reduced dipole's legs and coils.
#include "model/reduced_dipole/reduced_dipole_wires.h"

#include "model/antenna/model_parts.h"
#include "model/reduced_dipole/plan_figures.h"

AntennaModel reduced_dipole_model(const ReducedDipolePlan& plan, const ModelSettings& settings) {
    AntennaModel model = horizontal_model(ModelKind::resonant, plan.frequency_mhz, settings);
    model.length_figures = {plan_figure_place(&ReducedDipolePlan::leg_a_feet),
                            plan_figure_place(&ReducedDipolePlan::leg_b_feet),
                            plan_figure_place(&ReducedDipolePlan::reduced_feet)};
    const double outer = length_metres(plan.leg_a_feet, Unit::feet_inches);
    const double inner = length_metres(plan.leg_b_feet, Unit::feet_inches);
    const double inductance_h = static_cast<double>(plan.load_inductance) * 1e-6;  // from microhenrys
    const double z = model.height_m;
    model.design = [settings, outer, inner, inductance_h, z](double scale, const NecSweep& sweep) {
        NecDesign design = begin_design(settings, sweep);
        const double radius = settings.wire_radius_m;
        const double a = outer * scale;
        const double b = inner * scale;
        // The outer legs run outward from the coils, so that each coil is on
        // its leg's first segment.
        design.wires.push_back(model_wire("left outer leg", {0, -b, z}, {0, -(a + b), z}, radius));
        design.wires.push_back(model_wire("inner legs", {0, -b, z}, {0, b, z}, radius));
        design.wires.push_back(model_wire("right outer leg", {0, b, z}, {0, a + b, z}, radius));
        design.feed = {1, 0};
        // Each coil on the outer leg's segment at the inner leg's end.
        design.inductors.push_back({{0, 1}, inductance_h});
        design.inductors.push_back({{2, 1}, inductance_h});
        return design;
    };
    return model;
}
