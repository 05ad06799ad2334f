// Lengths in feet and inches on the beam screens and in their reports.
#include "designers/beam/length_figure.h"

#include <string_view>

#include "console/console.h"
#include "model/number_text.h"
#include "console/number_writing.h"

namespace {

constexpr std::string_view kFeetTemplate = "###";
constexpr std::string_view kInchesTemplate = "##.#";

}  // namespace

void write_length(const LengthPlace& place, const FeetInches& length) {
    move_cursor(place.row, place.feet_column);
    write_formatted(kFeetTemplate, length.feet, true);
    // The line break written after the feet takes the cursor off this row, so the inches need
    // their own move back to it.
    move_cursor(place.row, place.inches_column);
    write_formatted(kInchesTemplate, length.inches, true);
}

// Shares both templates with write_length, so changing one alters the screen and the report text
// together.
std::string length_text(const FeetInches& length) {
    return format_number(kFeetTemplate, length.feet) + " " +
           format_number(kInchesTemplate, length.inches);
}
