// The model's conductor from the settings, and its metric text.
#include "model/antenna/model_setting.h"

#include <cmath>

#include "model/arguments.h"

// Describes the modelled conductor as wire or tubing and words it in metric, the presence of a
// tubing diameter deciding which form is written.
ModelConductor wire_of(const ModelSettings& settings) {
    return {settings.wire_text, settings.conductor_text, std::nullopt, settings.insulation};
}

ModelConductor tubing_of(const ModelSettings& settings, double diameter_m) {
    // The empty braces override the member's "#14" default, so tubing carries no wire text.
    return {{}, settings.conductor_text, diameter_m, settings.insulation};
}

std::string metric_conductor_text(const ModelConductor& conductor) {
    std::string text;
    if (conductor.tubing_diameter_m) {
        // Rounded to the nearest whole millimetre: 0.0254 m is 25.4 mm and reads 25.
        text = conductor.metal + " tubing " +
               std::to_string(static_cast<int>(std::lround(*conductor.tubing_diameter_m * 1000))) + " mm across";
    } else {
        text = conductor.wire_text + " " + conductor.metal + " wire";
    }
    if (conductor.insulation) {
        const WireInsulation& insulation = *conductor.insulation;
        text += " in " + decimal_text(static_cast<float>(insulation.thickness_m * 1000)) + " mm of " +
                insulation.material + " (relative permittivity " +
                decimal_text(static_cast<float>(insulation.relative_permittivity)) + ")";
    }
    return text;
}
