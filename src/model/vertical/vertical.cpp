// The vertical's height and radial from its kind and frequency, the panel's
// figures, and the command-line answer.
#include "model/vertical/vertical.h"

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "model/arithmetic.h"
#include "model/vertical/feed_point_coil.h"
#include "model/vertical/vertical_wires.h"

namespace {

// What sets the two kinds apart: the wave factor (the radiator's share of a
// wavelength), the divisor that gives the radial length from the height,
// and the kind's name in the report's title.
struct KindFacts {
    float wave_factor;
    float radial_divisor;
    std::string_view design_name;
};

// In the order of VerticalKind.
constexpr std::array<KindFacts, 2> kKinds{{
    {0.25f, 2.0f, "Quarter-wave vertical"},
    {0.625f, 3.25f, "Five-eighths-wave vertical"},
}};

const KindFacts& facts_of(VerticalKind kind) {
    return kind == VerticalKind::quarter_wave ? kKinds[0] : kKinds[1];
}

constexpr const Argument* kArguments[] = {&kVerticalKind, &kVerticalFrequency};
constexpr ArgumentForm kForms[] = {{kArguments}};

// The command-line answer: the kind and the frequency in the order the
// input screen asks them, the panel's figures, and for a five-eighths wave
// the coil's.
struct VerticalArguments {
    std::size_t kind_index;
    float frequency;
};

VerticalArguments vertical_arguments(std::span<const GivenArgument> arguments) {
    expect_argument_count(arguments, 2);
    const std::size_t kind_index = arguments[0].word_as(kVerticalKind);
    return {kind_index, arguments[1].number_as(kVerticalFrequency)};
}

FigureReport answer_vertical(std::span<const GivenArgument> arguments) {
    const auto [kind_index, frequency] = vertical_arguments(arguments);
    const auto kind = static_cast<VerticalKind>(kind_index);
    const VerticalDesign design = vertical_design(kind, frequency);

    FigureReport report;
    report.title = std::string(facts_of(kind).design_name) + ": " + arguments[1].text + " MHz";
    report.inputs = {word_input(kVerticalKind, kVerticalKindWords[kind_index]),
                     number_input(kVerticalFrequency, frequency)};
    report.figures = vertical_panel_figures(design);
    if (kind == VerticalKind::five_eighths_wave) report.figures.push_back(feed_point_coil_figure(frequency));
    return report;
}

AntennaModel model_vertical(std::span<const GivenArgument> arguments, const ModelSettings& settings) {
    const auto [kind_index, frequency] = vertical_arguments(arguments);
    return vertical_model(vertical_design(static_cast<VerticalKind>(kind_index), frequency), settings);
}

}  // namespace

// The height is the kind's share of 936 / F feet; the radial is that stored
// height over the kind's divisor, so it carries the height's rounding.
VerticalDesign vertical_design(VerticalKind kind, float frequency) {
    const KindFacts& facts = facts_of(kind);
    VerticalDesign design{kind, frequency, 0, 0, {}, {}};
    design.height_feet =
        store(checked_divide(static_cast<Real>(facts.wave_factor) * 936.0f, frequency));
    design.radial_feet = store(checked_divide(design.height_feet, facts.radial_divisor));
    design.height = split_feet_whole_inches(design.height_feet);
    design.radial = split_feet_whole_inches(design.radial_feet);
    return design;
}

std::vector<Figure> vertical_panel_figures(const VerticalDesign& design) {
    std::vector<Figure> figures(3);
    figures[kVerticalHeightFigure] = valued_figure(vertical_figure::height, design.height_feet, Unit::feet_inches);
    figures[kVerticalRadialFigure] = valued_figure(vertical_figure::radial, design.radial_feet, Unit::feet_inches);
    figures[kVerticalFrequencyFigure] = valued_figure(vertical_figure::frequency, design.frequency, Unit::mhz);
    return figures;
}

const Entry kVerticalEntry{EntryId::vertical,
                           {MenuName::main, '4', " 1/4 or 5/8 VERTICAL "},
                           "vertical",
                           "quarter- or five-eighths-wave vertical",
                           kForms,
                           answer_vertical,
                           EntryKind::antenna,
                           model_vertical};
