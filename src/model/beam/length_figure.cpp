// Lengths in feet and inches on the beam screens and in their reports.
#include "model/beam/length_figure.h"

#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kFeetTemplate = "###";
constexpr std::string_view kInchesTemplate = "##.#";

}  // namespace

std::vector<FigurePart> length_parts(const LengthPlace& place, const FeetInches& length) {
    return {templated_part(place.row, place.feet_column, kFeetTemplate, length.feet),
            templated_part(place.row, place.inches_column, kInchesTemplate, length.inches)};
}

Figure length_figure(std::string label, float value, Unit unit, const LengthPlace& place,
                     const FeetInches& length) {
    return {std::move(label), value, unit, length_parts(place, length)};
}
