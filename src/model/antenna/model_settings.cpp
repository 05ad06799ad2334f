// Reading the modelling options.
#include "model/antenna/model_settings.h"

#include <array>
#include <charconv>
#include <cmath>

#include "model/arguments.h"
#include "model/feedline/wire_gauge.h"
#include "model/number_text.h"
#include "model/units.h"

namespace {

constexpr double kMetresPerInch = 0.0254;

// The radius of a gauge of the program's table, in metres.
std::optional<double> gauge_radius_m(float gauge) {
    for (const WireGauge& row : WireGaugeTable) {
        if (row.gauge == gauge) return row.diameter_mm / 1000.0 / 2;
    }
    return std::nullopt;
}

// A plain number (digits, one point at most), as a double.
std::optional<double> plain_number(std::string_view text) {
    if (text.empty() || !is_number_text(text) || text.front() == '+' || text.front() == '-') return std::nullopt;
    return parse_number(text);
}

// "2mm", "0.08in", "14awg" or "#14": the wire's radius in metres.
std::optional<double> wire_radius(std::string_view text, std::string& shown) {
    std::string_view gauge = text;
    if (gauge.ends_with("awg")) gauge.remove_suffix(3);
    else if (gauge.starts_with('#')) gauge.remove_prefix(1);
    else gauge = {};
    if (!gauge.empty()) {
        const auto number = plain_number(gauge);
        if (!number || std::floor(*number) != *number) return std::nullopt;
        const auto radius = gauge_radius_m(static_cast<float>(*number));
        if (radius) shown = "#" + std::string(gauge);
        return radius;
    }
    const auto suffix = length_suffix(text);
    const bool small_unit = suffix && (suffix->unit == Unit::millimetres || suffix->unit == Unit::centimetres ||
                                       suffix->unit == Unit::inches);
    if (!small_unit) return std::nullopt;
    const auto diameter = plain_number(suffix->number);
    if (!diameter) return std::nullopt;
    const double diameter_m = suffix->unit == Unit::millimetres   ? *diameter / 1000
                              : suffix->unit == Unit::centimetres ? *diameter / 100
                                                                  : *diameter * kMetresPerInch;
    // From a hair's 0.1 mm to a 4-inch tube.
    if (diameter_m < 0.0001 || diameter_m > 0.1016) return std::nullopt;
    shown = std::string(text);
    return diameter_m / 2;
}

// "10m", "30ft", "400in": a height in metres.
std::optional<double> height_value(std::string_view text) {
    const auto suffix = length_suffix(text);
    if (!suffix) return std::nullopt;
    const auto number = plain_number(suffix->number);
    if (!number) return std::nullopt;
    return static_cast<double>(convert_length(*number, suffix->unit, Unit::feet)) * 0.3048;
}

// A conductor as --conductor names it, in any case, with its conductivity
// (none for a perfect conductor) and the name the notes give it.
struct Conductor {
    std::string_view name;
    std::optional<double> conductivity;
};

std::optional<Conductor> conductor_named(std::string_view word) {
    static constexpr std::string_view kWords[] = {"copper", "aluminium", "aluminum", "perfect"};
    constexpr Argument kConductor{.usage = "copper|aluminium|perfect", .name = "conductor",
                                  .kind = ArgumentKind::word, .words = kWords};
    const std::optional<std::string_view> canonical = canonical_word(word, kConductor);
    if (!canonical) return std::nullopt;
    if (*canonical == "copper") return Conductor{"copper", kCopperConductivity};
    if (*canonical == "perfect") return Conductor{"perfect", std::nullopt};
    return Conductor{"aluminium", kAluminiumAlloyConductivity};
}

}  // namespace

ModelSettings default_model_settings() {
    ModelSettings settings;
    settings.wire_radius_m = *gauge_radius_m(14);
    settings.conductivity = kCopperConductivity;
    return settings;
}

std::optional<NecGround> ground_named(std::string_view word) {
    constexpr std::array<std::pair<std::string_view, NecGround>, 5> kGrounds{{
        {"free", NecGround::free_space},
        {"perfect", NecGround::perfect},
        {"poor", NecGround::poor},
        {"average", NecGround::average},
        {"good", NecGround::good},
    }};
    for (const auto& [name, ground] : kGrounds) {
        if (name == word) return ground;
    }
    return std::nullopt;
}

std::string ground_text(NecGround ground) {
    switch (ground) {
        case NecGround::free_space: return "free space";
        case NecGround::perfect: return "perfect ground";
        case NecGround::poor: return "poor ground";
        case NecGround::average: return "average ground";
        case NecGround::good: return "good ground";
    }
    return "free space";
}

ModelSettings read_model_settings(const ModelOptionTexts& texts, std::string& error) {
    ModelSettings settings = default_model_settings();
    if (texts.wire) {
        const auto radius = wire_radius(*texts.wire, settings.wire_text);
        if (!radius) {
            error = "--wire takes a gauge from 8awg to 30awg (or #8 to #30) or a diameter with its unit "
                    "(2mm, 0.08in, 0.1 to 101.6 mm), not " + quoted(*texts.wire);
            return settings;
        }
        settings.wire_radius_m = *radius;
        settings.wire_given = true;
    }
    if (texts.conductor) {
        // In any case; "aluminum" is the same metal, named as the notes name it.
        const auto conductor = conductor_named(*texts.conductor);
        if (!conductor) {
            error = "--conductor takes copper, aluminium or perfect, not " + quoted(*texts.conductor);
            return settings;
        }
        settings.conductivity = conductor->conductivity;
        settings.conductor_text = conductor->name;
        settings.conductor_given = true;
    }
    if (texts.ground) {
        const auto ground = ground_named(*texts.ground);
        if (!ground) {
            error = "--ground takes free, perfect, poor, average or good, not " + quoted(*texts.ground);
            return settings;
        }
        settings.ground = *ground;
    }
    if (texts.height) {
        const auto height = height_value(*texts.height);
        if (!height || *height < 0.1 || *height > 300) {
            error = "--height takes a height with its unit from 0.1 m to 300 m (10m, 30ft), not " +
                    quoted(*texts.height);
            return settings;
        }
        if (settings.ground == NecGround::free_space) {
            error = "--height needs a ground (--ground=perfect, poor, average or good)";
            return settings;
        }
        settings.height_m = *height;
        settings.height_given = true;
    }
    if (texts.z0) {
        const auto z0 = plain_number(*texts.z0);
        if (!z0 || *z0 < 1 || *z0 > 1000) {
            error = "--z0 takes a line impedance from 1 to 1000 ohms, not " + quoted(*texts.z0);
            return settings;
        }
        settings.z0_ohm = *z0;
    }
    if (texts.sweep && !texts.sweep->empty()) {
        std::string_view percent = *texts.sweep;
        if (percent.ends_with('%')) percent.remove_suffix(1);
        const auto value = plain_number(percent);
        if (!value || *value < 0.5 || *value > 50) {
            error = "--sweep takes a span from 0.5 to 50 percent either side, not " + quoted(*texts.sweep);
            return settings;
        }
        settings.sweep_percent = *value;
    }
    return settings;
}
