// Quarter- and five-eighths-wave vertical: its kind and frequency arguments,
// the figures of a design, the result panel's figures by their code names
// (designers/vertical shows them), and the command-line answer.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/entry.h"
#include "model/units.h"

enum class VerticalKind { quarter_wave, five_eighths_wave };

// The kinds' names on the command line, in the order of VerticalKind.
inline constexpr std::array<std::string_view, 2> kVerticalKindWords{"quarter", "five-eighths"};

// The kind, then the design frequency: 1 to 30 MHz, the band the designs
// cover (160 to 10 meters, the lowest let down to 1 MHz).
inline constexpr Argument kVerticalKind{.usage = "quarter|five-eighths",
                                        .name = "type",
                                        .kind = ArgumentKind::word,
                                        .words = kVerticalKindWords};
inline constexpr Argument kVerticalFrequency = design_frequency_argument({1, 30});

// One vertical: the radiator height and the length of each ground radial,
// in feet and split into whole feet and whole inches.
struct VerticalDesign {
    VerticalKind kind;
    float frequency;  // MHz
    float height_feet;
    float radial_feet;
    FeetInches height;  // whole feet, whole inches
    FeetInches radial;
};

// The figures of a vertical of that kind at a frequency within
// kVerticalFrequency's range.
VerticalDesign vertical_design(VerticalKind kind, float frequency);

// The result panel's figures' code names.
namespace vertical_figure {
inline constexpr std::string_view height = "height";
inline constexpr std::string_view radial = "radial";
inline constexpr std::string_view frequency = "design_frequency";
}  // namespace vertical_figure

// Where the height's and the radial's figures stand: their lines' places.
inline constexpr std::size_t kVerticalHeightFigure = 0;
inline constexpr std::size_t kVerticalRadialFigure = 1;
inline constexpr std::size_t kVerticalFrequencyFigure = 2;

// The panel's figures: the height and the radial in feet (shown in whole
// feet and inches), the frequency in MHz.
std::vector<Figure> vertical_panel_figures(const VerticalDesign& design);

// `vertical quarter|five-eighths FREQUENCY_MHZ`; a five-eighths wave also
// gives the turns of its feed-point coil.
extern const Entry kVerticalEntry;
