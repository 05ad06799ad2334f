// The text of a length cut to.
#include "model/antenna/cut_length.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "model/units.h"

namespace {

std::string fixed(double value, int decimals) {
    std::array<char, 64> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    return std::string(buffer.data(), written.ptr);
}

std::string imperial_text(double value, Unit unit) {
    const Quantity feet = imperial({value, unit});
    if (unit == Unit::feet) return fixed(feet.value, 2) + " ft";
    if (feet.unit != Unit::feet) return fixed(feet.value, 2) + " " + std::string(unit_symbol(feet.unit));
    const double whole = std::floor(feet.value);
    return fixed(whole, 0) + " ft " + fixed((feet.value - whole) * 12, 1) + " in";
}

}  // namespace

Figure cut_length(const Figure& length, double scale) {
    Figure cut{length.label, std::nullopt, length.unit, {}, StoredAs::double_value};
    if (!length.value) return cut;
    cut.value = *length.value * scale;
    if (!is_length(cut.unit)) {
        // A count (a coil's turns): to a hundredth, as the screens give it.
        cut.parts.push_back({0, 0, fixed(*cut.value, 2) + " " + std::string(unit_symbol(cut.unit)),
                             Ending::line_break});
        return cut;
    }
    cut.parts.push_back({0, 0, imperial_text(*cut.value, cut.unit), Ending::line_break});
    return cut;
}
