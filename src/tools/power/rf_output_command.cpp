// The RF output on the command line: the DC voltage under load, the current
// and the class, in the order the input screen asks for them, and the
// results' figures as a report.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "tools/power/rf_output.h"
#include "tools/power/rf_output_results.h"

namespace {

// The class by its own name: the class field takes "A" for class AB, but
// "A" alone would read as a class of its own here.
const AmplifierClassRow& class_argument(std::string_view text) {
    std::array<std::string_view, AmplifierClass.size()> names{};
    std::transform(AmplifierClass.begin(), AmplifierClass.end(), names.begin(),
                   [](const AmplifierClassRow& row) { return row.name; });
    return AmplifierClass[choice_argument(text, "class", names)];
}

// The largest values the voltage field (5 characters) and the current field
// (3 characters) can take. Neither has a lower limit: an empty field is 0.
constexpr float kMostVolts = 99999;
constexpr float kMostAmperes = 999;

FigureReport answer(std::span<const std::string_view> arguments) {
    expect_argument_count(arguments, 3);
    const float volts = number_argument(arguments[0], "voltage", 0, kMostVolts, "V");
    const float amperes = number_argument(arguments[1], "current", 0, kMostAmperes, "A");
    const AmplifierClassRow& amplifier = class_argument(arguments[2]);

    const RfOutputFigures figures = rf_output_figures(volts, amperes, amplifier);
    FigureReport report;
    report.title = "RF output of an amplifier: " + std::string(arguments[0]) + " V, " +
                   std::string(arguments[1]) + " A, class " + std::string(arguments[2]);
    for (const ResultLine<RfOutputFigures>& line : kRfOutputResults) {
        report.figures.push_back(report_line(line, figures));
    }
    // A class without a peak envelope power shows no figure for it.
    if (amplifier.has_pep) report.figures.push_back(report_line(kPepResult, figures));
    return report;
}

}  // namespace

namespace {

constexpr Argument kVoltage{.usage = "VOLTS", .name = "voltage", .unit = Unit::volts, .range = {0, kMostVolts}};
constexpr Argument kCurrent{.usage = "AMPERES", .name = "current", .unit = Unit::amperes, .range = {0, kMostAmperes}};
constexpr std::string_view kClassWords[] = {"AB", "B", "C"};
constexpr Argument kClass{.usage = "AB|B|C", .name = "class", .kind = ArgumentKind::word, .words = kClassWords};
constexpr const Argument* kArguments[] = {&kVoltage, &kCurrent, &kClass};
constexpr ArgumentForm kForms[] = {{kArguments}};

}  // namespace

const Entry kRfOutputEntry{EntryId::rf_output,
                           {MenuName::tools, '6', "RF-OUTPUT"},
                           "rf-output",
                           "RF output of an amplifier by its class",
                           kForms,
                           answer,
                           EntryKind::tool};
