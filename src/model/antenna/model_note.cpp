// A note's text with its lengths as the design keeps them.
#include "model/antenna/model_note.h"

#include <array>
#include <charconv>
#include <cmath>

#include "model/arguments.h"
#include "model/number_text.h"

namespace {

// A length as a builder measures it: feet in whole feet and inches to a
// tenth (the tenths rounded before the split, as the lengths cut to are
// written), a small dimension in inches to a hundredth.
std::string length_text(const Quantity& length) {
    if (length.unit == Unit::feet || length.unit == Unit::feet_inches || length.unit == Unit::inch_length) {
        const long double feet_value =
            static_cast<long double>(length.value) / (length.unit == Unit::inch_length ? 12.0L : 1.0L);
        const long double tenths = std::round(feet_value * 120.0L);
        const long double feet = std::floor(tenths / 120.0L);
        return fixed_text(feet, 0) + " ft " + fixed_text((tenths - feet * 120.0L) / 10.0L, 1) + " in";
    }
    if (length.unit == Unit::inches) return fixed_text(length.value, 2) + " in";
    return decimal_text(static_cast<float>(length.value)) + " " + std::string(unit_symbol(length.unit));
}

}  // namespace

std::string imperial_note_text(const ModelNote& note) {
    std::string text;
    for (std::size_t at = 0; at < note.words.size(); ++at) {
        text += note.words[at];
        if (at < note.lengths.size()) text += length_text(note.lengths[at]);
    }
    return text;
}
