// The text of a length cut to.
#include "model/antenna/cut_length.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "model/number_text.h"
#include "model/units.h"

namespace {

std::string imperial_text(double value, Unit unit) {
    const Quantity feet = imperial({value, unit});
    if (unit == Unit::feet) return fixed_text(feet.value, 2) + " ft";
    if (feet.unit != Unit::feet) return fixed_text(feet.value, 2) + " " + std::string(unit_symbol(feet.unit));
    // Rounded to the tenth of an inch before it is split, so that 35 ft
    // 11.96 in is written 36 ft 0.0 in, never 35 ft 12.0 in.
    const long double tenths = std::round(static_cast<long double>(feet.value) * 120.0L);
    const long double whole = std::floor(tenths / 120.0L);
    return fixed_text(static_cast<double>(whole), 0) + " ft " + fixed_text(static_cast<double>((tenths - whole * 120.0L) / 10.0L), 1) +
           " in";
}

}  // namespace

Figure cut_length(const Figure& length, double scale) {
    Figure cut{length.label, std::nullopt, length.unit, {}, StoredAs::double_value};
    if (!length.value) return cut;
    cut.value = *length.value * scale;
    if (!is_length(cut.unit)) {
        // A count (a coil's turns): to a hundredth, as the screens give it.
        cut.parts.push_back({0, 0, fixed_text(*cut.value, 2) + " " + std::string(unit_symbol(cut.unit)),
                             Ending::line_break});
        return cut;
    }
    cut.parts.push_back({0, 0, imperial_text(*cut.value, cut.unit), Ending::line_break});
    return cut;
}
