// The reduced dipole on the command line: the frequency, the size as its
// percentage of the full length, the coil diameter in inches and the turns
// per inch, read as the screens offer them, and the plans screen's figures
// as a report.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "model/reduced_dipole/plan_figures.h"
#include "model/reduced_dipole/reduced_dipole.h"
#include "model/reduced_dipole/reduced_dipole_wires.h"

namespace {

constexpr std::string_view kSizeWords[] = {"90", "80", "70", "60", "50", "40", "30"};
constexpr Argument kSize{.usage = "SIZE_PERCENT", .name = "size", .unit = Unit::percent, .range = {30, 90},
                         .words = kSizeWords, .note = "90, 80, 70, 60, 50, 40 or 30"};
constexpr std::string_view kDiameterWords[] = {"1.5", "2", "2.5", "3"};
constexpr Argument kCoilDiameter{.usage = "COIL_DIAMETER_INCHES", .name = "coil diameter", .unit = Unit::inches,
                                 .range = {1.5f, 3}, .words = kDiameterWords, .note = "1.5, 2, 2.5 or 3"};
constexpr std::string_view kPitchWords[] = {"4", "6", "8", "10"};
constexpr Argument kPitch{.usage = "TURNS_PER_INCH", .name = "turns per inch", .unit = Unit::turns_per_inch,
                          .range = {4, 10}, .words = kPitchWords, .note = "4, 6, 8 or 10",
                          .metric_name = "turns per cm"};
// This order is the one answer() indexes by: frequency 0, size 1, diameter 2, pitch 3.
constexpr const Argument* kArguments[] = {&kReducedDipoleFrequency, &kSize, &kCoilDiameter, &kPitch};
constexpr ArgumentForm kForms[] = {{kArguments}};

// "90, 80, 70, 60, 50, 40 or 30 %", or the offered lengths in the metric
// unit they were typed in ("38.1, 50.8, 63.5 or 76.2 mm"): exact decimals
// there, as in inches. Typed in feet, they stay in inches, where they are
// whole and half numbers rather than twelfths of a foot.
std::string offered_text(std::span<const float> offered, Unit unit, Unit typed_unit) {
    const bool metric_length = typed_unit == Unit::metres || typed_unit == Unit::centimetres ||
                               typed_unit == Unit::millimetres;
    const Unit shown_unit = metric_length ? typed_unit : unit;
    std::string text;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        if (i > 0) text += i + 1 == offered.size() ? " or " : ", ";
        const long double shown = metric_length ? convert_length(offered[i], unit, shown_unit) : offered[i];
        text += decimal_text(static_cast<float>(shown));
    }
    const std::string_view unit_text = unit_words(shown_unit);
    if (!unit_text.empty()) text += " " + std::string(unit_text);
    return text;
}

// A number that must be one of the offered values: first read within the
// argument's range (a length also with its unit: "50.8mm"), then matched
// exactly. Its position among them; a refusal quotes the text as given and
// names the values in the unit it was given in.
std::size_t offered_argument(std::string_view text, const Argument& argument, std::span<const float> offered) {
    const std::optional<GivenLength> length = given_length(text, argument);
    const float value = length ? length->value : number_argument(text, argument);
    const auto found = std::find(offered.begin(), offered.end(), value);
    if (found == offered.end()) {
        throw BadArgument{std::string(argument.name) + ": " + quoted(text) + " is not " +
                          offered_text(offered, argument.unit, length ? length->typed_unit : argument.unit)};
    }
    return static_cast<std::size_t>(found - offered.begin());
}

// An offered value as the title writes it: as typed, or a length typed with
// its unit as the number in the argument's unit ("50.8mm" is "2").
std::string title_text(std::string_view text, const Argument& argument) {
    const std::optional<GivenLength> length = given_length(text, argument);
    return length ? decimal_text(length->value) : std::string(text);
}

// The size as a percentage the size list offers; the "%" is optional.
std::string_view without_percent_sign(std::string_view text) {
    // Takes off one sign at most, and an empty text is left alone because ends_with is false for
    // it. The result still views the caller's characters.
    if (text.ends_with('%')) text.remove_suffix(1);
    return text;
}

// Matches against the percentages in kSizeChoices itself, so the position fits that table: "70"
// gives 2.
std::size_t size_argument(std::string_view text) {
    std::array<float, kSizeChoices.size()> percents{};
    std::transform(kSizeChoices.begin(), kSizeChoices.end(), percents.begin(),
                   [](const SizeChoice& choice) { return static_cast<float>(choice.percent); });
    return offered_argument(text, kSize, percents);
}

// The four arguments as the plan takes them.
struct PlanArguments {
    float frequency;
    std::string_view size_text;  // without its "%"
    std::size_t size_index;
    float coil_diameter;
    float turns_per_inch;
};

PlanArguments plan_arguments(std::span<const GivenArgument> arguments) {
    expect_argument_count(arguments, 4);
    const float frequency = arguments[0].number_as(kReducedDipoleFrequency);
    const std::string_view size_text = without_percent_sign(arguments[1].text);
    const std::size_t size_index = size_argument(size_text);
    const float coil_diameter = kCoilDiameters[offered_argument(arguments[2].text, kCoilDiameter, kCoilDiameters)];
    const float turns_per_inch = kTurnsPerInch[offered_argument(arguments[3].text, kPitch, kTurnsPerInch)];
    return {frequency, size_text, size_index, coil_diameter, turns_per_inch};
}

FigureReport answer(std::span<const GivenArgument> arguments) {
    const auto [frequency, size_text, size_index, coil_diameter, turns_per_inch] = plan_arguments(arguments);
    const ReducedDipolePlan plan =
        plan_reduced_dipole(frequency, size_index, coil_diameter, turns_per_inch);
    FigureReport report;
    report.title = "Reduced-size dipole: " + arguments[0].text + " MHz, " +
                   std::string(size_text) + "%, " +
                   title_text(arguments[2].text, kCoilDiameter) + " in coil, " + arguments[3].text +
                   " turns per inch";
    report.metric_title = "Reduced-size dipole: " + arguments[0].text + " MHz, " + std::string(size_text) + "%, " +
                          metric_title_text(arguments[2], kCoilDiameter) + " coil, " +
                          metric_title_text(arguments[3], kPitch);
    report.inputs = {
        number_input(kReducedDipoleFrequency, frequency),
        number_input(kSize, static_cast<float>(kSizeChoices[size_index].percent)),
        number_input(kCoilDiameter, coil_diameter),
        number_input(kPitch, turns_per_inch),
    };
    report.figures = plan_figures(kPlansHeading, plan);
    for (Figure& figure : plan_figures(kPlanFigures, plan)) report.figures.push_back(std::move(figure));
    return report;
}

AntennaModel model(std::span<const GivenArgument> arguments, const ModelSettings& settings) {
    const PlanArguments read = plan_arguments(arguments);
    return reduced_dipole_model(
        plan_reduced_dipole(read.frequency, read.size_index, read.coil_diameter, read.turns_per_inch), settings);
}

}  // namespace

const Entry kReducedDipoleEntry{EntryId::reduced_dipole,
                                {MenuName::main, '5', " REDUCED SIZE DIPOLE"},
                                "reduced-dipole",
                                "reduced-size dipole with loading coils",
                                kForms,
                                answer,
                                EntryKind::antenna,
                                model};
