// The Yagi's elements and its tubing.
#include "model/beam/yagi_wires.h"

#include <array>
#include <cmath>
#include <string>

#include "model/antenna/model_parts.h"

namespace {

// From the back: the elements and the spacings before each but the first.
constexpr std::array kElements{&YagiFigures::reflector, &YagiFigures::driven, &YagiFigures::director1,
                               &YagiFigures::director2, &YagiFigures::director3};
constexpr std::array kSpacings{&YagiFigures::spacing1, &YagiFigures::spacing2, &YagiFigures::spacing3,
                               &YagiFigures::spacing4};
constexpr std::size_t kDriven = 1;  // the driven element's place in kElements
constexpr std::array<const char*, 5> kElementNames{"reflector", "driven element", "director 1", "director 2",
                                                   "director 3"};

double tube_radius(double mhz) {
    const double inch = static_cast<double>(kMetresPerInch);
    if (mhz < 50) return 0.5 * inch;
    if (mhz <= 300) return 0.1875 * inch;
    return 0.09375 * inch;
}

}  // namespace

AntennaModel yagi_model(const YagiFigures& figures, float frequency_mhz, const ModelSettings& settings) {
    AntennaModel model = horizontal_model(ModelKind::beam, frequency_mhz, settings);
    // A builder trims the driven element alone; the parasitic elements,
    // the spacings and the boom stay as designed.
    model.length_figures = {yagi_length_place(&YagiFigures::driven)};

    std::array<double, kElements.size()> elements{};
    std::array<double, kSpacings.size()> spacings{};
    for (std::size_t i = 0; i < kElements.size(); ++i) {
        elements[i] = length_metres(figures.*kElements[i], Unit::inch_length);
    }
    for (std::size_t i = 0; i < kSpacings.size(); ++i) {
        spacings[i] = length_metres(figures.*kSpacings[i], Unit::inch_length);
    }

    // The elements are aluminium unless --conductor names another metal,
    // whatever --wire gives their size: one choice never changes another.
    ModelSettings tubing = settings;
    if (!settings.conductor_given) {
        tubing.conductivity = kAluminiumAlloyConductivity;
        tubing.conductor_text = "aluminium";
    }
    if (settings.wire_given) {
        model.conductor_parts = wire_of(tubing);
    } else {
        tubing.wire_radius_m = tube_radius(model.design_mhz);
        model.conductor_parts = tubing_of(tubing, tubing.wire_radius_m * 2);
    }
    const double z = model.height_m;
    model.design = [tubing, elements, spacings, z](double scale, const NecSweep& sweep) {
        NecDesign design = begin_design(tubing, sweep);
        double x = 0;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (i > 0) x += spacings[i - 1];
            const double half = elements[i] * (i == kDriven ? scale : 1.0) / 2;
            design.wires.push_back(model_wire(kElementNames[i], {x, -half, z}, {x, half, z}, tubing.wire_radius_m));
        }
        design.feed = {1, 0};
        design.pattern = beam_pattern(tubing);
        return design;
    };
    return model;
}
