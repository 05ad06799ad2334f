// The two-element quad's lengths from the frequency and spacing, as
// figures, and its command-line answer.
#include "model/beam/two_element_quad.h"

#include <span>
#include <string>
#include <utility>

#include "model/arithmetic.h"
#include "model/beam/two_element_quad_wires.h"
#include "model/number_text.h"

namespace {

constexpr const Argument* kArguments[] = {&kQuadFrequency, &kQuadSpacing};
constexpr ArgumentForm kForms[] = {{kArguments}};

// Loop wire in feet x MHz: HF loops are cut to 984 / F, VHF loops (above
// 50 MHz) to 1005 / F.
float loop_constant(float frequency) { return frequency > 50 ? 1005.0f : 984.0f; }

// From the spreader centre to the loop's corner: half the diagonal of a
// square of the given side, the argument stored before the root is taken.
float spreader_arm(float side) {
    const float half_square = store(checked_divide(static_cast<Real>(side) * side, 2.0f));
    return store(checked_sqrt(half_square));
}

struct QuadArguments {
    float frequency;
    float spacing;
};

QuadArguments quad_arguments(std::span<const GivenArgument> arguments) {
    expect_argument_count(arguments, 2);
    const float frequency = arguments[0].number_as(kQuadFrequency);
    return {frequency, arguments[1].number_as(kQuadSpacing)};
}

FigureReport answer_cubical_quad(std::span<const GivenArgument> arguments) {
    const auto [frequency, spacing] = quad_arguments(arguments);
    const QuadFigures figures = two_element_quad_figures(frequency, spacing);

    FigureReport report;
    report.title = "Two-element cubical quad: " + arguments[0].text + " MHz, " +
                   arguments[1].text + " wavelength";
    report.inputs = {number_input(kQuadFrequency, frequency), number_input(kQuadSpacing, spacing)};
    report.figures = two_element_quad_spreader_figures(figures);
    for (Figure& figure : two_element_quad_table_figures(figures)) report.figures.push_back(std::move(figure));
    return report;
}

AntennaModel model_cubical_quad(std::span<const GivenArgument> arguments, const ModelSettings& settings) {
    const auto [frequency, spacing] = quad_arguments(arguments);
    return two_element_quad_model(two_element_quad_figures(frequency, spacing), frequency, settings);
}

}  // namespace

QuadFigures two_element_quad_figures(float frequency, float spacing) {
    QuadFigures figures;
    figures.loop_constant = loop_constant(frequency);
    const float constant = figures.loop_constant;

    // The spacing's quotient and product are formed in one chain and
    // rounded once; the reflector's 5 % share is stored before it is added.
    figures.spacing = store(checked_divide(spacing, frequency) * constant);
    figures.driven_loop = store(checked_divide(constant, frequency));
    const float reflector_share = store(static_cast<Real>(figures.driven_loop) * 0.05f);
    figures.reflector_loop = store(static_cast<Real>(reflector_share) + figures.driven_loop);
    const float driven_side = store(checked_divide(figures.driven_loop, 4.0f));
    const float reflector_side = store(checked_divide(figures.reflector_loop, 4.0f));
    figures.driven_arm = spreader_arm(driven_side);
    figures.reflector_arm = spreader_arm(reflector_side);
    figures.driven_spreader = store(static_cast<Real>(figures.driven_arm) * 2.0f);
    figures.reflector_spreader = store(static_cast<Real>(figures.reflector_arm) * 2.0f);
    return figures;
}

std::vector<Figure> two_element_quad_spreader_figures(const QuadFigures& figures) {
    std::vector<Figure> spreaders;
    for (const QuadSpreader& row : kQuadSpreaders) {
        Figure spreader = valued_figure(row.id, figures.*row.spreader, Unit::feet_inches);
        spreader.companion = figures.*row.arm;
        spreaders.push_back(std::move(spreader));
    }
    return spreaders;
}

std::vector<Figure> two_element_quad_table_figures(const QuadFigures& figures) {
    std::vector<Figure> table;
    for (const QuadTableLength& row : kQuadTableLengths) {
        table.push_back(valued_figure(row.id, figures.*row.length, Unit::feet_inches));
    }
    return table;
}

const Entry kCubicalQuadEntry{EntryId::cubical_quad,
                              {MenuName::main, '3', " CUBICAL QUAD ANTENNA"},
                              "cubical-quad",
                              "two-element cubical quad: spreaders, wire lengths and drill holes",
                              kForms,
                              answer_cubical_quad,
                              EntryKind::antenna,
                              model_cubical_quad};
