// The matching section's impedance, its figure and its command-line
// answer.
#include "model/feedline/q_match.h"

#include <string>

#include "model/arithmetic.h"

namespace {

// The count is checked before either element is indexed, so a wrong count throws instead of
// reading past the span. The antenna is read first, so when both numbers are bad its refusal is
// the one thrown.
FigureReport answer(std::span<const GivenArgument> arguments) {
    expect_argument_count(arguments, 2);
    const float antenna_impedance = arguments[0].number_as(kQMatchAntennaImpedance);
    const float line_impedance = arguments[1].number_as(kQMatchLineImpedance);
    return {"Quarter-wave matching section: antenna " + arguments[0].text + " ohms, line " +
                arguments[1].text + " ohms",
            {number_input(kQMatchAntennaImpedance, antenna_impedance),
             number_input(kQMatchLineImpedance, line_impedance)},
            q_match_result_figures(antenna_impedance, line_impedance)};
}

}  // namespace

QMatchFigures q_match_figures(float antenna_impedance, float line_impedance) {
    // The cast makes the multiplication run in Real, and store then narrows it. 100 and 50 ohms
    // give 5000, whose root is about 70.71. Arguments within their declared ranges keep the
    // product between 1 and 1,998,000, so the root's operand is positive.
    const float product = store(static_cast<Real>(antenna_impedance) * line_impedance);
    return {store(checked_sqrt(product))};
}

std::vector<Figure> q_match_result_figures(float antenna_impedance, float line_impedance) {
    const QMatchFigures figures = q_match_figures(antenna_impedance, line_impedance);
    return {valued_figure(kQMatchSectionImpedance, figures.section_impedance, Unit::ohms)};
}

namespace {

// This order must match the indexes in answer(): the reader pairs arguments with the form by
// position.
constexpr const Argument* kArguments[] = {&kQMatchAntennaImpedance, &kQMatchLineImpedance};
constexpr ArgumentForm kForms[] = {{kArguments}};

}  // namespace

const Entry kQMatchEntry{EntryId::q_match,
                         {MenuName::tools, '2', "`Q' MATCH Z TRANSFORMER "},
                         "q-match",
                         "impedance of a quarter-wave matching section",
                         kForms,
                         answer,
                         EntryKind::tool};
