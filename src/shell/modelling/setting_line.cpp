// The model's setting in the answer's units.
#include "shell/modelling/setting_line.h"

#include <array>
#include <charconv>
#include <cmath>

#include "model/arguments.h"
#include "model/number_text.h"
#include "model/units.h"

namespace {

double inches_of(double metres) { return metres / static_cast<double>(kMetresPerInch); }

// Whole feet and inches to a tenth, as the lengths cut to are written; the
// tenths are rounded before the split, so 29 ft 11.96 in is 30 ft 0.0 in.
std::string feet_inches_text(double metres) {
    const long long tenths = std::llround(inches_of(metres) * 10);
    const long long feet = tenths / 120;
    return std::to_string(feet) + " ft " + fixed_text(static_cast<double>(tenths - feet * 120) / 10, 1) + " in";
}

// An insulation's thickness in inches to a ten-thousandth (0.8 mm is
// 0.0315 in, 0.02 in stays 0.02 in).
std::string thickness_inches_text(double metres) {
    return decimal_text(static_cast<float>(std::round(inches_of(metres) * 10000) / 10000)) + " in";
}

std::string imperial_conductor_text(const ModelConductor& conductor) {
    std::string text;
    if (conductor.tubing_diameter_m) {
        // The tubing is sized in inches: 1, 3/8 and 3/16 in across.
        text = conductor.metal + " tubing " + decimal_text(static_cast<float>(inches_of(*conductor.tubing_diameter_m))) +
               " in across";
    } else {
        text = conductor.wire_text + " " + conductor.metal + " wire";
    }
    if (conductor.insulation) {
        const WireInsulation& insulation = *conductor.insulation;
        text += " in " + thickness_inches_text(insulation.thickness_m) + " of " + insulation.material +
                " (relative permittivity " + decimal_text(static_cast<float>(insulation.relative_permittivity)) + ")";
    }
    return text;
}

}  // namespace

std::string note_text(const ModelNote& note, OutputUnits units) {
    if (units == OutputUnits::imperial) return imperial_note_text(note);
    std::string text;
    for (std::size_t at = 0; at < note.words.size(); ++at) {
        text += note.words[at];
        if (at < note.lengths.size()) {
            const Quantity length = metric(note.lengths[at]);
            text += fixed_text(length.value, metric_decimals(length.unit)) + " " + std::string(unit_symbol(length.unit));
        }
    }
    return text;
}

std::string setting_line(const ModelSetting& setting, OutputUnits units) {
    const bool metric = units == OutputUnits::metric;
    std::string text = ground_text(setting.ground);
    if (setting.ground != NecGround::free_space) {
        text += ", " + (metric ? fixed_text(setting.height_m, 2) + " m" : feet_inches_text(setting.height_m)) + " up";
    }
    return text + ", " +
           (metric ? metric_conductor_text(setting.conductor) : imperial_conductor_text(setting.conductor));
}
