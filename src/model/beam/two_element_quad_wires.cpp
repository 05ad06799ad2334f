// The cubical quad's two loops.
#include "model/beam/two_element_quad_wires.h"

#include "model/antenna/model_parts.h"

namespace {

// The driven element's spreader among the answer's figures: the spreaders
// come first, in the order of kQuadSpreaders.
std::size_t driven_spreader_place() {
    std::size_t place = 0;
    while (kQuadSpreaders[place].spreader != &QuadFigures::driven_spreader) ++place;
    return place;
}

}  // namespace

AntennaModel two_element_quad_model(const QuadFigures& figures, float frequency_mhz, const ModelSettings& settings) {
    AntennaModel model = horizontal_model(ModelKind::beam, frequency_mhz, settings);
    model.feed_ohm = kQuadFeedOhm;
    // A builder trims the driven loop alone. Its corners sit in the
    // spreaders' drill holes, so the driven drill hole moves with the loop,
    // and the driven spreader (two arms) with the hole, which keeps the hole
    // on its spreader when the loop grows. The reflector, its spreader and
    // the spacing stay as designed.
    model.length_figures = {driven_spreader_place(), quad_table_place(&QuadFigures::driven_loop),
                            quad_table_place(&QuadFigures::driven_arm)};
    const double driven = length_metres(figures.driven_loop, Unit::feet_inches) / 4;
    const double reflector = length_metres(figures.reflector_loop, Unit::feet_inches) / 4;
    const double spacing = length_metres(figures.spacing, Unit::feet_inches);
    const double z = model.height_m;
    model.design = [settings, driven, reflector, spacing, z](double scale, const NecSweep& sweep) {
        NecDesign design = begin_design(settings, sweep);
        const double d = driven * scale;
        const double r = reflector;
        const double x = -spacing;
        const double centre = z + r / 2;
        add_loop(design, "driven element",
                 {{0, -d / 2, centre - d / 2}, {0, d / 2, centre - d / 2}, {0, d / 2, centre + d / 2},
                  {0, -d / 2, centre + d / 2}},
                 settings.wire_radius_m);
        add_loop(design, "reflector",
                 {{x, -r / 2, centre - r / 2}, {x, r / 2, centre - r / 2}, {x, r / 2, centre + r / 2},
                  {x, -r / 2, centre + r / 2}},
                 settings.wire_radius_m);
        design.feed = {0, 0};
        design.pattern = beam_pattern(settings);
        return design;
    };
    return model;
}
