// The filter capacitor figures, the result screen's figure lines and the
// command-line answer.
#include "model/power/filter_caps.h"

#include <string>

#include "model/arithmetic.h"
#include "model/number_text.h"

namespace {

// The heading repeats the arguments' text, while the listed inputs and the calculation share the
// same two floats.
FigureReport answer(std::span<const GivenArgument> arguments) {
    expect_argument_count(arguments, 2);
    const float output_volts = arguments[0].number_as(kFilterVoltage);
    const float amperes = arguments[1].number_as(kFilterCurrent);
    return {"Filter capacitors: " + arguments[0].text + " V, " + arguments[1].text + " A",
            {number_input(kFilterVoltage, output_volts), number_input(kFilterCurrent, amperes)},
            filter_caps_result_figures(filter_caps_figures(output_volts, amperes))};
}

}  // namespace

// The order matters: the capacitance divides by the stored load resistance, and the double and
// both cut values derive from the stored capacitance.
FilterCapsFigures filter_caps_figures(float output_volts, float amperes) {
    FilterCapsFigures figures;
    figures.output_volts = output_volts;
    figures.amperes = amperes;
    // Ohm's law: 12 V at 2 A is a load of 6 ohms, which leads to about 2211.6 microfarads below.
    figures.load_resistance = store(checked_divide(output_volts, amperes));
    // 0.0132696386 is 5 / (6.28 * 60): farads per ohm of load, taken to
    // microfarads after the division.
    figures.capacitance = store(checked_divide(0.0132696386f, figures.load_resistance) * 1000000.0);
    figures.double_capacitance = store(static_cast<Real>(figures.capacitance) * 2);
    // Floored, never rounded up: the capacitor is chosen close to the
    // higher figure.
    figures.low_value = floor_int(figures.capacitance);
    // Cut after doubling, so the lost fraction is not doubled: 2211.6 gives 4423 here, where twice
    // the low value would be 4422.
    figures.high_value = floor_int(figures.double_capacitance);
    return figures;
}

// The low and high figures carry the uncut capacitances, not the floored fields of the same names.
std::vector<Figure> filter_caps_result_figures(const FilterCapsFigures& figures) {
    return {
        valued_figure(filter_caps_figure::voltage, figures.output_volts, Unit::volts),
        valued_figure(filter_caps_figure::current, figures.amperes, Unit::amperes),
        valued_figure(filter_caps_figure::load, figures.load_resistance, Unit::ohms),
        valued_figure(filter_caps_figure::low_value, figures.capacitance, Unit::microfarads),
        valued_figure(filter_caps_figure::high_value, figures.double_capacitance, Unit::microfarads),
    };
}

namespace {

// answer() reads its arguments by position, so this order must stay voltage, then current.
constexpr const Argument* kArguments[] = {&kFilterVoltage, &kFilterCurrent};
constexpr ArgumentForm kForms[] = {{kArguments}};

}  // namespace

// The extern declaration in the header gives this constant external linkage; a namespace-scope
// const would otherwise be visible only here.
const Entry kFilterCapsEntry{EntryId::filter_caps,
                             {MenuName::tools, '5', "FILTER CAPS"},
                             "filter-caps",
                             "power-supply filter capacitors",
                             kForms,
                             answer,
                             EntryKind::tool};
