// The RF output figures, the results' figure lines and the command-line
// answer.
#include "model/power/rf_output.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/arithmetic.h"
#include "model/number_text.h"

namespace {

// The classes by their own names: the class field takes "A" for class AB,
// but "A" alone would read as a class of its own on the command line.
constexpr auto kClassNames = [] {
    std::array<std::string_view, AmplifierClass.size()> names{};
    std::ranges::transform(AmplifierClass, names.begin(), &AmplifierClassRow::name);
    return names;
}();
constexpr Argument kRfClass{.usage = "AB|B|C", .name = "class", .kind = ArgumentKind::word, .words = kClassNames};

FigureReport answer(std::span<const GivenArgument> arguments) {
    expect_argument_count(arguments, 3);
    const float volts = arguments[0].number_as(kRfVoltage);
    const float amperes = arguments[1].number_as(kRfCurrent);
    const AmplifierClassRow& amplifier = AmplifierClass[arguments[2].word_as(kRfClass)];
    return {"RF output of an amplifier: " + arguments[0].text + " V, " + arguments[1].text +
                " A, class " + arguments[2].text,
            {number_input(kRfVoltage, volts), number_input(kRfCurrent, amperes),
             word_input(kRfClass, amplifier.name)},
            rf_output_result_figures(rf_output_figures(volts, amperes, amplifier))};
}

}  // namespace

RfOutputFigures rf_output_figures(float volts, float amperes, const AmplifierClassRow& amplifier) {
    RfOutputFigures figures;
    figures.amplifier = &amplifier;
    // One product, rounded once when stored.
    figures.rms_exact = store(static_cast<Real>(volts) * amperes * amplifier.efficiency);
    figures.rms_shown = floor_int(figures.rms_exact);
    figures.dc_input = store(static_cast<Real>(volts) * amperes);
    // Floored as evaluated, before it is stored; 1.414 is the float
    // constant, not the square root of 2.
    figures.pep = store(floor_int(static_cast<Real>(figures.rms_exact) * 1.414f));
    if (!amplifier.has_pep) figures.pep = 0;
    return figures;
}

std::vector<Figure> rf_output_result_figures(const RfOutputFigures& figures) {
    std::vector<Figure> lines{
        word_figure(rf_output_figure::amplifier_class, figures.amplifier->class_text),
        valued_figure(rf_output_figure::dc_input, figures.dc_input, Unit::watts),
        valued_figure(rf_output_figure::rms, figures.rms_exact, Unit::watts),
    };
    // A class without a peak envelope power shows no figure for it.
    if (figures.amplifier->has_pep) lines.push_back(valued_figure(rf_output_figure::pep, figures.pep, Unit::watts));
    return lines;
}

namespace {

constexpr const Argument* kArguments[] = {&kRfVoltage, &kRfCurrent, &kRfClass};
constexpr ArgumentForm kForms[] = {{kArguments}};

}  // namespace

const Entry kRfOutputEntry{EntryId::rf_output,
                           {MenuName::tools, '6', "RF-OUTPUT"},
                           "rf-output",
                           "RF output of an amplifier by its class",
                           kForms,
                           answer,
                           EntryKind::tool};
