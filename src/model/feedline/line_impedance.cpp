// Ladder-line and coax impedance: the formulas, the figures at their places
// on the result lines, and the command-line answer, whose inner conductor
// may be a wire gauge.
#include "model/feedline/line_impedance.h"

#include <string>

#include "model/arithmetic.h"
#include "model/number_text.h"

namespace {

// The impedance formulas in natural logarithms: 276 / ln 10 for two
// parallel wires, 138 / ln 10 for an air-spaced coaxial line.
constexpr float kLadderOhmsPerNeper = 119.86528f;
// Half the ladder constant, as 138 is half of 276. A shield of 1 in around an inner conductor of
// 0.5 in gives 59.93264 * ln 2, about 41.5 ohms.
constexpr float kCoaxOhmsPerNeper = 59.93264f;

// What sets the two kinds of line apart on the result lines and on the
// command line.
struct LineForm {
    std::string_view design_name;  // for the command-line title
    // These two are references to the header's constants, which last for the whole program, so a
    // LineForm never outlives what it points to.
    const Argument& outer;
    const Argument& inner;
    std::string_view conductor_figure;
    std::string_view impedance_figure;
};

constexpr LineForm kLadderForm{.design_name = "Ladder-line impedance",
                               .outer = kLadderSpacing,
                               .inner = kLadderRadius,
                               .conductor_figure = line_figure::ladder_conductor,
                               .impedance_figure = line_figure::ladder_impedance};
constexpr LineForm kCoaxForm{.design_name = "Coax impedance",
                             .outer = kCoaxShield,
                             .inner = kCoaxInnerConductor,
                             .conductor_figure = line_figure::coax_conductor,
                             .impedance_figure = line_figure::coax_impedance};

const LineForm& form_of(LineKind kind) { return kind == LineKind::ladder ? kLadderForm : kCoaxForm; }

// The order matters: answer takes index 0 as ladder and any other as coax.
constexpr std::string_view kLineKindWords[] = {"ladder", "coax"};
constexpr Argument kLineKind{.usage = "ladder|coax", .name = "line", .kind = ArgumentKind::word,
                             .words = kLineKindWords};

// The inner argument: a dimension in inches, or "gauge:" and a whole gauge
// of the table.
struct InnerArgument {
    // Already in the measure the formulas want: a radius for ladder line, a diameter for coax,
    // whichever way it was given.
    float inches;                 // the radius or inner diameter taken
    // Empty for a typed dimension. Whether it is set decides the wording of the titles, which
    // input is reported and whether the conductor gets its own figure.
    std::optional<float> gauge;   // when given as a gauge
    // A view into the caller's text, without the prefix: "gauge:12" leaves "12". That text must
    // outlive this struct.
    std::string_view given;       // the dimension or gauge as given
};

// Without the prefix the text is read as a dimension, within the range of this kind's own inner
// argument; with it, the rest is read as a gauge and turned into a conductor size.
InnerArgument inner_argument(LineKind kind, std::string_view text) {
    constexpr std::string_view gauge_prefix = "gauge:";
    if (!text.starts_with(gauge_prefix)) return {number_argument(text, form_of(kind).inner), std::nullopt, text};
    const std::string_view typed = text.substr(gauge_prefix.size());
    float gauge = number_argument(typed, kLineGauge);
    // A range check alone would let 12.5 through, since it lies between two gauges; flooring it
    // gives 12, which differs, so it is refused.
    if (floor_int(gauge) != gauge) {
        throw BadArgument{std::string(kLineGauge.name) + ": " + quoted(typed) + " is not a whole gauge " +
                          range_text(kLineGauge)};
    }
    float radius = 0;
    gauge_radius(gauge, radius);
    return {conductor_from_gauge(kind, radius), gauge, typed};
}

// A size the refusal names beside the other argument: as typed where it
// was typed in metric units ("1 mm"), else in inches.
std::string size_text(std::string_view typed, float inches) {
    const std::optional<UnitSuffix> suffix = length_suffix(typed);
    // A length typed with any other suffix, or with none, falls through to the converted figure in
    // inches.
    const bool metric = suffix && (suffix->unit == Unit::metres || suffix->unit == Unit::centimetres ||
                                   suffix->unit == Unit::millimetres);
    if (metric) return std::string(suffix->number) + " " + std::string(unit_symbol(suffix->unit));
    return decimal_text(inches) + " in";
}

// A pair the screen would read again is refused, saying why, quoting the
// texts as typed.
void refuse_unless_a_line(LineKind kind, float outer, const InnerArgument& inner, std::string_view outer_text,
                          std::string_view inner_text) {
    if (makes_a_line(kind, outer, inner.inches)) return;
    // A gauge has no typed length to echo, so its size is always told in inches.
    const std::string inner_inches = inner.gauge ? decimal_text(inner.inches) + " in" : size_text(inner_text, inner.inches);
    if (kind == LineKind::ladder) {
        throw BadArgument{"spacing: " + quoted(outer_text) + " is not more than twice the radius (" +
                          inner_inches + "): the wires would touch"};
    }
    // The quoted text of a gauge doesn't show how wide the wire is, so its diameter is added; a
    // typed dimension already shows its size and gets nothing more.
    const std::string gauge_size = inner.gauge ? " (" + inner_inches + ")" : std::string();
    throw BadArgument{"inner conductor: " + quoted(inner_text) + gauge_size +
                      " is not narrower than the shield (" + size_text(outer_text, outer) + ")"};
}

FigureReport answer(std::span<const GivenArgument> arguments) {
    expect_argument_count(arguments, 3);
    // The kind is settled first because it picks the ranges by which the next two arguments are
    // read.
    const LineKind kind = arguments[0].word_as(kLineKind) == 0 ? LineKind::ladder : LineKind::coax;
    const LineForm& form = form_of(kind);
    const float outer = arguments[1].number_as(form.outer);
    const InnerArgument inner = inner_argument(kind, arguments[2].text);
    // Checked before any figure is worked out, so the logarithm below only meets a pair that makes
    // a line. The values come from the text, while the refusal quotes the arguments as typed.
    refuse_unless_a_line(kind, outer, inner, arguments[1].typed, arguments[2].typed);

    FigureReport report;
    // Left open at the comma: the branch on the gauge below adds the inner conductor. The metric
    // title is built whole in one step.
    report.title = std::string(form.design_name) + ": " + std::string(form.outer.name) + " " +
                   arguments[1].text + " in, ";
    report.metric_title = std::string(form.design_name) + ": " + std::string(form.outer.name) + " " +
                          metric_title_text(arguments[1], form.outer) + ", " +
                          (inner.gauge ? "gauge " + std::string(inner.given)
                                       : std::string(form.inner.name) + " " + metric_title_text(arguments[2], form.inner));
    report.inputs.push_back(word_input(kLineKind, arguments[0].text));
    report.inputs.push_back(number_input(form.outer, outer));
    if (inner.gauge) {
        report.title += "gauge " + std::string(inner.given);
        report.inputs.push_back(number_input(kLineGauge, *inner.gauge));
    } else {
        report.title += std::string(form.inner.name) + " " + std::string(inner.given) + " in";
        report.inputs.push_back(number_input(form.inner, inner.inches));
    }
    // Passing the gauge on is what adds the conductor figure; for a typed dimension the impedance
    // stands alone.
    report.figures = line_impedance_result_figures(kind, outer, inner.inches, inner.gauge);
    return report;
}

}  // namespace

float conductor_from_gauge(LineKind kind, float gauge_radius_inches) {
    if (kind == LineKind::ladder) return gauge_radius_inches;
    return store(2 * static_cast<Real>(gauge_radius_inches));
}

bool makes_a_line(LineKind kind, float outer_inches, float inner_inches) {
    // Strictly greater, so wires that just touch are refused: spacing 0.5 with radius 0.25
    // compares 0.5 with 0.5 and fails. Coax needs no doubling, as both its sizes are diameters.
    if (kind == LineKind::ladder) return outer_inches > 2 * static_cast<Real>(inner_inches);
    return inner_inches < outer_inches;
}

// Expects a pair that makes_a_line accepts. The ratio is then above 2 for ladder line and above 1
// for coax, so the logarithm is positive. Spacing 2 and radius 0.5 give 119.86528 * ln 4, about
// 166.2 ohms.
LineFigures line_figures(LineKind kind, float outer_inches, float inner_inches) {
    const float ohms_per_neper = kind == LineKind::ladder ? kLadderOhmsPerNeper : kCoaxOhmsPerNeper;
    return {store(ohms_per_neper * checked_log(checked_divide(outer_inches, inner_inches)))};
}

Figure gauge_conductor_figure(LineKind kind, float conductor_inches, float gauge) {
    Figure conductor = valued_figure(form_of(kind).conductor_figure, conductor_inches, Unit::inches);
    conductor.companion = gauge;
    return conductor;
}

Figure impedance_figure(LineKind kind, const LineFigures& figures) {
    return valued_figure(form_of(kind).impedance_figure, figures.impedance, Unit::ohms);
}

std::vector<Figure> line_impedance_result_figures(LineKind kind, float outer_inches, float inner_inches,
                                                  std::optional<float> gauge) {
    std::vector<Figure> figures;
    // The conductor goes in ahead of the impedance, so the impedance is first in the list only
    // when no gauge was given.
    if (gauge) figures.push_back(gauge_conductor_figure(kind, inner_inches, *gauge));
    figures.push_back(impedance_figure(kind, line_figures(kind, outer_inches, inner_inches)));
    return figures;
}

namespace {

// One word to each list, so that each form names its own line word beside its own dimensions;
// answer reads the word against kLineKind, which holds both.
constexpr std::string_view kLadderWords[] = {"ladder"};
constexpr std::string_view kCoaxWords[] = {"coax"};
constexpr Argument kLadder{.usage = "ladder", .name = "line", .kind = ArgumentKind::word, .words = kLadderWords};
constexpr Argument kCoax{.usage = "coax", .name = "line", .kind = ArgumentKind::word, .words = kCoaxWords};
constexpr const Argument* kLadderArguments[] = {&kLadder, &kLadderSpacing, &kLadderRadius};
constexpr const Argument* kCoaxArguments[] = {&kCoax, &kCoaxShield, &kCoaxInnerConductor};
// Both forms have three arguments in the order word, outer, inner. answer picks them by position
// and expects that count, so a change here needs one there too.
constexpr ArgumentForm kForms[] = {{kLadderArguments}, {kCoaxArguments}};

}  // namespace

const Entry kLineImpedanceEntry{EntryId::line_impedance,
                                {MenuName::tools, '3', "LADDER LINE OR COAX `Z'"},
                                "line-impedance",
                                "ladder line (spacing, radius) or coax (shield, inner), inches",
                                kForms,
                                answer,
                                EntryKind::tool};
