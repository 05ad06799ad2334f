// The filter capacitors on the command line: the transformer's output
// voltage and the current, with the ranges the fields accept, and the
// result screen's figures as a report.
#include <span>
#include <string>
#include <string_view>

#include "tools/power/filter_caps.h"
#include "tools/power/filter_caps_results.h"

namespace {

// Turns the two typed arguments into the filter capacitor report and registers that as a tool
// entry. For 12 V and 2 A the load is 6 ohms, and the low and high values are 2211 and 4423 mfd.
FigureReport answer(std::span<const std::string_view> arguments) {
    // Must come before the arguments are indexed, since a span does not check its bounds.
    expect_argument_count(arguments, 2);
    const float output_volts = number_argument(arguments[0], "voltage", 4, 4000, "V");
    // The lower limit keeps the current above zero; it is the divisor for the load resistance.
    const float amperes = number_argument(arguments[1], "current", 0.09f, 100, "A");

    const FilterCapsFigures figures = filter_caps_figures(output_volts, amperes);
    FigureReport report;
    // The title repeats the arguments as typed, not the parsed numbers.
    report.title = "Filter capacitors: " + std::string(arguments[0]) + " V, " +
                   std::string(arguments[1]) + " A";
    for (const ResultLine<FilterCapsFigures>& line : kFilterCapsResults) {
        report.figures.push_back(report_line(line, figures));
    }
    return report;
}

}  // namespace

namespace {

// These ranges repeat the limits written in answer(), so a change to one needs the same change in
// the other.
constexpr Argument kVoltage{.usage = "VOLTS", .name = "voltage", .unit = Unit::volts, .range = {4, 4000}};
constexpr Argument kCurrent{.usage = "AMPERES", .name = "current", .unit = Unit::amperes, .range = {0.09f, 100}};
// The order matches the indexes answer() reads: voltage first, then current.
constexpr const Argument* kArguments[] = {&kVoltage, &kCurrent};
constexpr ArgumentForm kForms[] = {{kArguments}};

}  // namespace

const Entry kFilterCapsEntry{EntryId::filter_caps,
                             {MenuName::tools, '5', "FILTER CAPS"},
                             "filter-caps",
                             "power-supply filter capacitors",
                             kForms,
                             answer,
                             EntryKind::tool};
