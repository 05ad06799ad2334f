// The program's units: the kinds of unit a figure or an argument is in,
// their names, the metric forms of the lengths, and how lengths in feet or
// inches are split into feet and inches for the screen (inches are never
// carried into the feet).
#pragma once

#include <optional>
#include <string_view>

// Exact by definition of the international foot and inch.
inline constexpr long double kMetresPerFoot = 0.3048L;
inline constexpr long double kMetresPerInch = 0.0254L;

// The speed of light in metres times MHz: a wavelength in metres is this
// over the frequency in MHz.
inline constexpr double kLightSpeedMetresMegahertz = 299.792458;

// What a figure's or an argument's number is in.
enum class Unit {
    none,             // a word or a plain count: no unit
    mhz,
    feet,             // a length in feet, shown as a decimal
    feet_inches,      // a length in feet, shown as whole feet and inches
    inch_length,      // a length kept in inches, shown as feet and inches
    inches,           // a small dimension in inches: a coil, a conductor
    wavelengths,
    percent,
    ohms,
    db,
    db_per_100_feet,
    watts,
    volts,
    amperes,
    microhenries,
    microfarads,
    turns,
    turns_per_inch,
    velocity_factor,  // a fraction of the speed of light
    // The metric forms.
    metres,
    millimetres,
    db_per_100_metres,
    turns_per_centimetre,
    // A length typed in centimetres ("2.5cm"): read, never shown.
    centimetres,
};

// The unit's short name in JSON and in messages: "MHz", "ft", "in", "m",
// "mm", "ohm", "dB/100ft"; empty for Unit::none.
std::string_view unit_symbol(Unit unit);

// The unit as messages and the help write it after a number: "MHz", "ft",
// "ohms", "dB per 100 ft", "wavelength"; empty for Unit::none.
std::string_view unit_words(Unit unit);

// Whether the unit is a length: feet, feet and inches, an inch length, inches.
bool is_length(Unit unit);

// Whether metric() gives the unit a form of its own (lengths, the loss per
// length, the coil pitch).
bool has_metric_form(Unit unit);

// A number in a unit.
struct Quantity {
    double value;
    Unit unit;
};

// How a figure is written in JSON and in metric: each length in feet or
// inches as metres, each small dimension in millimetres, a loss per 100 ft
// per 100 m, a pitch in turns per centimetre; anything else as it is.
// Metres come from feet times 0.3048 exactly (and inches times 0.0254).
Quantity metric(Quantity quantity);

// A feet-and-inches length in the unit JSON gives it: feet (an inch length
// is divided by 12); anything else as it is.
Quantity imperial(Quantity quantity);

// The digits after the point a metric figure is written with: metres to the
// millimetre (3), millimetres to a tenth (1), losses and pitches to a
// hundredth (2).
int metric_decimals(Unit metric_unit);

// A length argument may carry its unit: "30m", "100ft", "2.5in", "64mm",
// "6.4cm", in either case ("30M", "100FT"). The unit and the text before it
// (`number`), or nullopt when the text ends in no unit or is one unit alone
// ("m", "ft"; the caller checks that `number` is a number).
struct UnitSuffix {
    std::string_view number;
    Unit unit;
};
std::optional<UnitSuffix> length_suffix(std::string_view text);

// The value `value` in `from` (feet, inches, metres, centimetres,
// millimetres) expressed in `to` (feet, inches, metres, centimetres or
// millimetres), evaluated in long double.
long double convert_length(long double value, Unit from, Unit to);

struct FeetInches {
    float feet = 0;    // whole feet
    float inches = 0;  // the rest, in inches
};

// Whole feet and the remaining inches of a length in feet (the inches are
// not rounded).
FeetInches split_feet_inches(float length_feet);

// The same with the inches cut to whole inches.
FeetInches split_feet_whole_inches(float length_feet);

// A length in inches, first stored in feet, then split.
FeetInches split_inches(float length_inches);

// x rounded to two decimals, exact halves upward.
float round_hundredths(float x);
