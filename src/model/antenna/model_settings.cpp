// Reading the modelling options.
#include "model/antenna/model_settings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <span>

#include "model/arguments.h"
#include "model/feedline/wire_gauge.h"
#include "model/number_text.h"
#include "model/units.h"
#include "model/same_letters.h"

namespace {

// The word among the option's words, in any case.
const OptionWord* find_word(std::string_view text, std::span<const OptionWord> words) {
    for (const OptionWord& word : words) {
        if (same_letters(word.word, text)) return &word;
    }
    return nullptr;
}

// The conductor --conductor names; "aluminum" is aluminium.
const OptionWord* conductor_word(std::string_view text) {
    return find_word(same_letters(text, "aluminum") ? std::string_view("aluminium") : text, kConductorWords);
}


// "1 to 1000 ohms".
std::string range_words(const OptionRange& range) {
    return decimal_text(range.low) + " to " + decimal_text(range.high) + " " + std::string(range.unit);
}

// Whether a number without a unit lies in the range, compared as a float
// as the range is stored.
bool within(double number, const OptionRange& range) {
    const auto value = static_cast<float>(number);
    return value >= range.low && value <= range.high;
}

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

// Whether a number typed in `typed` (a length unit) lies in a range given
// in `range_unit`: the bounds are put in the unit typed, so that "300m" is
// within 0.1 to 300 m and "4in" within 0.1 to 101.6 mm, as written, and
// not lost to a round trip through another unit. Compared as floats, as
// the range is stored.
bool within(double number, Unit typed, const OptionRange& range, Unit range_unit) {
    const auto in_typed = [&](float bound) {
        return typed == range_unit ? bound : static_cast<float>(convert_length(bound, range_unit, typed));
    };
    const auto value = static_cast<float>(number);
    return value >= in_typed(range.low) && value <= in_typed(range.high);
}

// "2mm", "0.08in", "14awg" (in any case) or "#14": the wire's radius in
// metres.
std::optional<double> wire_radius(std::string_view text, std::string& shown) {
    constexpr std::string_view kGaugeSuffix = "awg";
    std::string_view gauge = text;
    const bool awg = gauge.size() > kGaugeSuffix.size() &&
                     same_letters(gauge.substr(gauge.size() - kGaugeSuffix.size()), kGaugeSuffix);
    if (awg) gauge.remove_suffix(kGaugeSuffix.size());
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
    // From a hair's 0.1 mm to a 4-inch tube.
    if (!within(*diameter, suffix->unit, kWireDiameterRange, Unit::millimetres)) return std::nullopt;
    const double diameter_m = suffix->unit == Unit::millimetres   ? *diameter / 1000
                              : suffix->unit == Unit::centimetres ? *diameter / 100
                                                                  : *diameter * static_cast<double>(kMetresPerInch);
    shown = std::string(text);
    return diameter_m / 2;
}

// "10m", "30ft", "400in": a height in metres, within its range.
std::optional<double> height_value(std::string_view text) {
    const auto suffix = length_suffix(text);
    if (!suffix) return std::nullopt;
    const auto number = plain_number(suffix->number);
    if (!number || !within(*number, suffix->unit, kHeightRange, Unit::metres)) return std::nullopt;
    // Through feet in long double, rounded to double once: a height given
    // in metres comes back as the same metres.
    return static_cast<double>(convert_length(*number, suffix->unit, Unit::feet) * kMetresPerFoot);
}

// "pvc", "thhn:0.6mm", "ptfe:0.01in": the material, and the thickness with
// its unit or the material's typical one.
std::optional<WireInsulation> insulation_value(std::string_view text) {
    const std::size_t colon = text.find(':');
    const OptionWord* word = find_word(text.substr(0, colon), kInsulationWords);
    if (word == nullptr) return std::nullopt;
    const InsulationMaterial& material = kInsulationMaterials[static_cast<std::size_t>(word->value)];
    WireInsulation insulation{std::string(material.word), material.relative_permittivity,
                              material.thickness_mm / 1000};
    if (colon == std::string_view::npos) return insulation;
    const std::string_view thickness = text.substr(colon + 1);
    const auto suffix = length_suffix(thickness);
    if (!suffix || (suffix->unit != Unit::millimetres && suffix->unit != Unit::inches)) return std::nullopt;
    const auto number = plain_number(suffix->number);
    if (!number || !within(*number, suffix->unit, kInsulationThicknessRange, Unit::millimetres)) return std::nullopt;
    insulation.thickness_m =
        suffix->unit == Unit::millimetres ? *number / 1000 : *number * static_cast<double>(kMetresPerInch);
    return insulation;
}

}  // namespace

std::string option_words_text(std::span<const OptionWord> words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
        text += words[i].word;
    }
    return text;
}

ModelSettings default_model_settings() {
    ModelSettings settings;
    settings.wire_radius_m = *gauge_radius_m(14);
    settings.conductivity = kCopperConductivity;
    return settings;
}

std::optional<NecGround> ground_named(std::string_view word) {
    // In any case, as every other option word ("Average").
    const OptionWord* ground = find_word(word, kGroundWords);
    if (ground == nullptr) return std::nullopt;
    return static_cast<NecGround>(ground->value);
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
            const std::string low = decimal_text(kWireGaugeRange.low);
            const std::string high = decimal_text(kWireGaugeRange.high);
            error = "--wire takes a gauge from " + low + "awg to " + high + "awg (or #" + low + " to #" + high +
                    ") or a diameter with its unit (2mm, 0.08in, " + range_words(kWireDiameterRange) + "), not " +
                    quoted(*texts.wire);
            return settings;
        }
        settings.wire_radius_m = *radius;
        settings.wire_given = true;
    }
    if (texts.conductor) {
        // In any case; "aluminum" is the same metal, named as the notes name it.
        const OptionWord* conductor = conductor_word(*texts.conductor);
        if (conductor == nullptr) {
            error = "--conductor takes " + option_words_text(kConductorWords) + ", not " +
                    quoted(*texts.conductor);
            return settings;
        }
        switch (static_cast<Conductor>(conductor->value)) {
            case Conductor::copper: settings.conductivity = kCopperConductivity; break;
            case Conductor::aluminium: settings.conductivity = kAluminiumAlloyConductivity; break;
            case Conductor::perfect: settings.conductivity.reset(); break;
        }
        settings.conductor_text = conductor->word;
        settings.conductor_given = true;
    }
    if (texts.ground) {
        const auto ground = ground_named(*texts.ground);
        if (!ground) {
            error = "--ground takes " + option_words_text(kGroundWords) + ", not " + quoted(*texts.ground);
            return settings;
        }
        settings.ground = *ground;
    }
    if (texts.height) {
        const auto height = height_value(*texts.height);
        if (!height) {
            error = "--height takes a height with its unit from " + decimal_text(kHeightRange.low) + " m to " +
                    decimal_text(kHeightRange.high) + " m (10m, 30ft), not " + quoted(*texts.height);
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
        if (!z0 || !within(*z0, kZ0Range)) {
            error = "--z0 takes a line impedance from " + range_words(kZ0Range) + ", not " + quoted(*texts.z0);
            return settings;
        }
        settings.z0_ohm = *z0;
        settings.z0_given = true;
    }
    if (texts.sweep && !texts.sweep->empty()) {
        std::string_view percent = *texts.sweep;
        if (percent.ends_with('%')) percent.remove_suffix(1);
        const auto value = plain_number(percent);
        if (!value || !within(*value, kSweepRange)) {
            error = "--sweep takes a span from " + range_words(kSweepRange) + " either side, not " +
                    quoted(*texts.sweep);
            return settings;
        }
        settings.sweep_percent = *value;
    }
    if (texts.coil_q) {
        const auto q = plain_number(*texts.coil_q);
        if (!q || !within(*q, kCoilQRange)) {
            error = "--coil-q takes a coil's Q from " + decimal_text(kCoilQRange.low) + " to " +
                    decimal_text(kCoilQRange.high) + ", not " + quoted(*texts.coil_q);
            return settings;
        }
        settings.coil_q = *q;
    }
    settings.pattern = texts.pattern.has_value();
    if (texts.velocity_factor) {
        const auto factor = plain_number(*texts.velocity_factor);
        if (!factor || !within(*factor, kVelocityFactorRange)) {
            error = "--vf takes a line's velocity factor from " + decimal_text(kVelocityFactorRange.low) + " to " +
                    decimal_text(kVelocityFactorRange.high) + ", not " + quoted(*texts.velocity_factor);
            return settings;
        }
        settings.velocity_factor = *factor;
    }
    if (texts.insulation) {
        settings.insulation = insulation_value(*texts.insulation);
        if (!settings.insulation) {
            error = "--insulation takes " + option_words_text(kInsulationWords) +
                    ", with a thickness after a colon if not the usual (pvc:0.6mm, " +
                    range_words(kInsulationThicknessRange) + "), not " + quoted(*texts.insulation);
            return settings;
        }
    }
    return settings;
}
