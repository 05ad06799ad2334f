// The units: names, metric forms, and feet and inches.
#include "model/units.h"

#include <algorithm>
#include <array>

#include "model/arithmetic.h"
#include "model/number_text.h"
#include "model/same_letters.h"

FeetInches split_feet_inches(float length_feet) {
    FeetInches split;
    split.feet = floor_int(length_feet);
    // A length of 5.75 ft leaves 0.75 here, which the next line turns into 9 inches. The fraction
    // becomes a float before it is scaled, so the inches carry that rounding too.
    const float fraction = store(static_cast<Real>(length_feet) - split.feet);
    split.inches = store(static_cast<Real>(fraction) * 1200 / 100);
    return split;
}

FeetInches split_feet_whole_inches(float length_feet) {
    FeetInches split = split_feet_inches(length_feet);
    // Cut, not rounded: 11.9 inches become 11, so the feet never need a carry.
    split.inches = floor_int(split.inches);
    return split;
}

FeetInches split_inches(float length_inches) {
    // 30 inches become 2.5 ft, then 2 ft 6 in. The quotient is held as a float before the split,
    // so inches that don't divide evenly by 12 can come back slightly off.
    return split_feet_inches(store(checked_divide(length_inches, 12.0f)));
}

float round_hundredths(float x) {
    // Adding a half before the floor sends exact halves upward: 0.125 gives 12.5, then 13, then
    // 0.13. A negative half also goes up, so -0.125 gives -0.12.
    const Real scaled = floor_int(static_cast<Real>(x) * 100 + 0.5f);
    return store(checked_divide(scaled, 100));
}

std::string_view unit_symbol(Unit unit) {
    switch (unit) {
        case Unit::none: return "";
        case Unit::mhz: return "MHz";
        case Unit::feet:
        case Unit::feet_inches: return "ft";
        case Unit::inch_length:
        case Unit::inches: return "in";
        case Unit::wavelengths: return "wavelength";
        case Unit::percent: return "%";
        case Unit::ohms: return "ohm";
        case Unit::db: return "dB";
        case Unit::db_per_100_feet: return "dB/100ft";
        case Unit::watts: return "W";
        case Unit::volts: return "V";
        case Unit::amperes: return "A";
        case Unit::microhenries: return "uH";
        case Unit::microfarads: return "uF";
        case Unit::turns: return "turns";
        case Unit::turns_per_inch: return "turns/in";
        case Unit::velocity_factor: return "";
        case Unit::metres: return "m";
        case Unit::millimetres: return "mm";
        case Unit::db_per_100_metres: return "dB/100m";
        case Unit::turns_per_centimetre: return "turns/cm";
        case Unit::centimetres: return "cm";
    }
    // Every enumerator has its case above, so only a value outside the enum gets here. With no
    // default in the switch, compilers can warn when a new unit is left out.
    return "";
}

std::string_view unit_words(Unit unit) {
    switch (unit) {
        case Unit::ohms: return "ohms";
        case Unit::db_per_100_feet: return "dB per 100 ft";
        case Unit::db_per_100_metres: return "dB per 100 m";
        case Unit::turns_per_inch: return "turns per inch";
        case Unit::turns_per_centimetre: return "turns per cm";
        // Only units whose wording differs from their symbol are listed; a new unit gets its
        // symbol until it has a case here.
        default: return unit_symbol(unit);
    }
}

namespace {

// Exact by definition of the inch.
constexpr long double kMillimetresPerInch = 25.4L;
constexpr long double kCentimetresPerInch = 2.54L;

}  // namespace

Quantity metric(Quantity quantity) {
    // Widened first so that the conversions below are worked in long double and rounded to double
    // once, at the end.
    const long double value = quantity.value;
    switch (quantity.unit) {
        case Unit::feet:
        case Unit::feet_inches: return {static_cast<double>(value * kMetresPerFoot), Unit::metres};
        case Unit::inch_length: return {static_cast<double>(value * kMetresPerInch), Unit::metres};
        case Unit::inches: return {static_cast<double>(value * kMillimetresPerInch), Unit::millimetres};
        case Unit::db_per_100_feet:
            // A loss per length is divided where a length is multiplied, because 100 m is longer
            // than 100 ft: 3.048 dB per 100 ft is 10 dB per 100 m.
            return {static_cast<double>(value / kMetresPerFoot), Unit::db_per_100_metres};
        case Unit::turns_per_inch:
            return {static_cast<double>(value / kCentimetresPerInch), Unit::turns_per_centimetre};
        // Units that are already metric come through here unchanged, so converting a quantity
        // twice gives the same as once.
        default: return quantity;
    }
}

Quantity imperial(Quantity quantity) {
    if (quantity.unit == Unit::feet_inches) return {quantity.value, Unit::feet};
    // An inch length of 66 becomes 5.5 ft, while Unit::inches falls through and stays in inches.
    if (quantity.unit == Unit::inch_length) {
        return {static_cast<double>(static_cast<long double>(quantity.value) / 12), Unit::feet};
    }
    return quantity;
}

bool is_length(Unit unit) {
    return unit == Unit::feet || unit == Unit::feet_inches || unit == Unit::inch_length || unit == Unit::inches;
}

// Asks metric() itself with a dummy zero, so there is no second list of units to keep in step.
// This relies on each conversion there changing the unit.
bool has_metric_form(Unit unit) { return metric({0, unit}).unit != unit; }

int metric_decimals(Unit metric_unit) {
    switch (metric_unit) {
        case Unit::metres: return 3;
        case Unit::millimetres: return 1;
        case Unit::db_per_100_metres:
        case Unit::turns_per_centimetre: return 2;
        // -1 stands for a unit with no set number of digits here, centimetres among them; it is
        // not a digit count.
        default: return -1;
    }
}

// The returned number is a view into the given text, so that text must outlive the result.
std::optional<UnitSuffix> length_suffix(std::string_view text) {
    struct Suffix {
        std::string_view text;
        Unit unit;
    };
    // "mm" and "cm" before "m", so that 64mm is millimetres.
    constexpr std::array<Suffix, 5> kSuffixes{{{"mm", Unit::millimetres},
                                               {"cm", Unit::centimetres},
                                               {"m", Unit::metres},
                                               {"ft", Unit::feet},
                                               {"in", Unit::inches}}};
    for (const Suffix& suffix : kSuffixes) {
        // At least one character must be left for the number. The test also keeps the unsigned
        // subtraction below from wrapping when the text is shorter than the suffix.
        if (text.size() <= suffix.text.size()) continue;
        const std::string_view end = text.substr(text.size() - suffix.text.size());
        if (same_letters(end, suffix.text)) {
            return UnitSuffix{text.substr(0, text.size() - suffix.text.size()), suffix.unit};
        }
    }
    return std::nullopt;
}

long double convert_length(long double value, Unit from, Unit to) {
    // Each conversion goes through metres: 50.8 mm becomes 0.0508 m, then 2 inches. Metres have no
    // case in either switch and use the defaults, as would a unit that is not a length, so callers
    // must pass lengths only.
    long double metres = value;
    switch (from) {
        case Unit::feet:
        case Unit::feet_inches: metres = value * kMetresPerFoot; break;
        case Unit::inches:
        case Unit::inch_length: metres = value * kMetresPerInch; break;
        case Unit::centimetres: metres = value / 100; break;
        case Unit::millimetres: metres = value / 1000; break;
        default: break;
    }
    switch (to) {
        case Unit::feet:
        case Unit::feet_inches: return metres / kMetresPerFoot;
        case Unit::inches:
        case Unit::inch_length: return metres / kMetresPerInch;
        case Unit::centimetres: return metres * 100;
        case Unit::millimetres: return metres * 1000;
        default: return metres;
    }
}
