// Every entry's answer on the command line, by a table of commands with
// their arguments: the metric text (each length in metres or millimetres,
// worked out from the stored figure, every other figure as the screen shows
// it), the JSON (the figure function's own numbers, units and texts, and
// the inputs the arguments gave) in both units, and the default text,
// stored byte for byte for a few commands.
#include <gtest/gtest.h>

#include "model/arguments.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/beam/two_element_quad.h"
#include "model/beam/yagi.h"
#include "model/entries.h"
#include "shell/answer_text.h"
#include "model/feedline/coax_transformer.h"
#include "model/feedline/line_impedance.h"
#include "model/feedline/line_loss.h"
#include "model/feedline/q_match.h"
#include "model/feedline/wire_gauge.h"
#include "model/power/filter_caps.h"
#include "model/power/rf_output.h"
#include "model/reduced_dipole/plan_figures.h"
#include "model/reduced_dipole/reduced_dipole.h"
#include "model/vertical/feed_point_coil.h"
#include "model/vertical/vertical.h"
#include "model/wire/double_zepp.h"
#include "model/wire/half_wave_dipole.h"
#include "model/wire/loop.h"
#include "model/wire/wire_beam.h"
#include "shell/line_mode.h"
#include "shell/shown_figures.h"

namespace {

using Json = nlohmann::json;

// An input as the JSON carries it in imperial: a number or a word.
struct Input {
    std::string name;
    // Held as Json so that one field takes both kinds; the inputs test asks is_string() to tell
    // them apart. Words have an empty unit, and so do plain numbers such as a gauge or a velocity
    // factor.
    Json value;
    std::string unit;
};

// A figure's metric text, worked out by hand from its stored float: feet x
// 0.3048 (inches x 0.0254) to the millimetre, small dimensions x 25.4 mm to
// a tenth, losses per 100 ft / 0.3048 and pitches / 2.54 to a hundredth.
struct MetricText {
    // Must equal the figure's label exactly, with any " (ft, in)" note kept, because the tests
    // look rows up by comparing the two strings.
    std::string label;
    // Worked from the stored figure, not from the rounded imperial text. The reduced dipole's coil
    // prints as 3.38 inches, which would give 85.9 mm, but 27.08 turns at 8 per inch are about
    // 3.385 inches, hence 86.0 mm.
    std::string text;
};

struct AnswerCase {
    std::string command;
    std::vector<std::string> arguments;
    std::string title;
    // A callable rather than a finished list, so the model runs inside each test, under its trace,
    // and not while the table is being built.
    std::function<std::vector<Figure>()> figures;  // the model's figure function for these arguments
    std::vector<Input> inputs;
    // Left empty where no figure has a metric form, as for q-match. The metric text test fails
    // both on a missing row and on a row for a figure that does not convert.
    std::vector<MetricText> metric;  // every figure whose metric text differs
    // The default lets a row leave it out; empty means that the metric answer has the same title
    // as the imperial one.
    std::string metric_title{};      // where the title names imperial units
};

// Appends the parts to the first list from left to right. The order matters, since the answers are
// compared with the joined list figure by figure. Parts are deduced, so a braced list has to be
// given as a named vector type at the call.
template <typename... Parts>
std::vector<Figure> joined_figures(std::vector<Figure> first, Parts... rest) {
    (first.insert(first.end(), rest.begin(), rest.end()), ...);
    return first;
}

std::vector<Figure> cubical_quad(float frequency, float spacing) {
    const QuadFigures figures = two_element_quad_figures(frequency, spacing);
    // The spreader figures come before the table figures, which is the order in which the command
    // prints them.
    return joined_figures(two_element_quad_spreader_figures(figures), two_element_quad_table_figures(figures));
}

// Takes the index of a size, not its percentage: the table's case for the argument 50 passes index
// 4.
std::vector<Figure> reduced_dipole(float frequency, std::size_t size_index, float diameter, float pitch) {
    const ReducedDipolePlan plan = plan_reduced_dipole(frequency, size_index, diameter, pitch);
    return joined_figures(plan_figures(kPlansHeading, plan), plan_figures(kPlanFigures, plan));
}

std::vector<Figure> coax_on_gauge(float shield, float gauge) {
    float radius = 0;
    // The radius comes back through the second argument, so this call must stand before
    // conductor_from_gauge(). For gauge 14 the answer shows a diameter of .064 inches, which is
    // 1.6 mm.
    gauge_radius(gauge, radius);
    // The gauge is passed along as well because the conductor's line names it; the ladder case,
    // which gives a radius directly, passes std::nullopt in its place.
    return line_impedance_result_figures(LineKind::coax, shield, conductor_from_gauge(LineKind::coax, radius), gauge);
}

// The typed-loss form shows no operating frequency.
std::vector<Figure> typed_line_loss(float loss, float power, float feet, float gain) {
    // For 1 dB per 100 ft over 100 ft with 100 W, 79 W reach the antenna and 21 W are lost; a gain
    // of 3 dB then makes about 158 W ERP.
    const LineLossFigures figures = line_loss_figures(loss, power, feet, gain);
    // The 0 only fills the place of the operating frequency. The figure made from it is the first
    // of the list and is erased below, so this helper depends on that figure staying first.
    std::vector<Figure> lines = line_loss_result_figures(line_loss_answers(0, loss, {power, feet, gain}, figures));
    lines.erase(lines.begin());
    return lines;
}

std::vector<Figure> table_line_loss(const TableReading& reading, float power, float feet, float gain) {
    // The loss is read between the two listed points: 14.2 MHz lies 0.42 of the way from 10 to 20
    // MHz, so 1.1 and 1.6 dB give 1.1 + 0.42 x 0.5 = 1.31 dB per 100 ft, or 4.30 dB per 100 m.
    const float loss = interpolated_loss(reading);
    const LineLossFigures figures = line_loss_figures(loss, power, feet, gain);
    return line_loss_result_figures(line_loss_answers(reading.operating_frequency, loss, {power, feet, gain}, figures));
}

const std::vector<AnswerCase>& answer_cases() {
    // Built on the first call and shared by the tests, which only read it. Titles and inputs show
    // arguments as the command reads them: the band 40m becomes 7.15 MHz, and a length typed as
    // 30m becomes 98.42519 ft.
    static const std::vector<AnswerCase> cases = {
        {"dipole", {"14.2"}, "Half-wave dipole: 14.2 MHz", [] { return half_wave_dipole_figures(14.2f); },
         {{"frequency", 14.2, "MHz"}},
         {{"A-LEG", "5.023 m"}, {"B-LEG", "5.023 m"}, {"TOTAL LENGTH", "10.046 m"}}},
        {"dipole", {"40m"}, "Half-wave dipole: 7.15 MHz (40m band)", [] { return half_wave_dipole_figures(7.15f); },
         {{"frequency", 7.15, "MHz"}},
         {{"A-LEG", "9.975 m"}, {"B-LEG", "9.975 m"}, {"TOTAL LENGTH", "19.951 m"}}},
        {"double-zepp", {"14.2"}, "Double zepp: 14.2 MHz", [] { return double_zepp_figures(14.2f); },
         {{"frequency", 14.2, "MHz"}},
         {{"A-LEG", "10.561 m"}, {"B-LEG", "10.561 m"}, {"TOTAL LENGTH", "21.121 m"}}},
        {"extended-zepp", {"7.1"}, "Extended double zepp: 7.1 MHz",
         [] { return extended_double_zepp_figures(7.1f); }, {{"frequency", 7.1, "MHz"}},
         {{"A-LEG", "27.035 m"}, {"B-LEG", "27.035 m"}, {"TOTAL LENGTH", "54.071 m"}}},
        {"loop", {"quad", "14.2"}, "Quad or delta loop: quad, 14.2 MHz", [] { return quad_loop_figures(14.2f); },
         {{"shape", "quad", ""}, {"frequency", 14.2, "MHz"}},
         {{"A-LEG", "5.393 m"}, {"B-LEG", "5.393 m"}, {"TOTAL LENGTH", "21.572 m"}}},
        {"loop", {"delta", "7.1"}, "Quad or delta loop: delta, 7.1 MHz", [] { return delta_loop_figures(7.1f); },
         {{"shape", "delta", ""}, {"frequency", 7.1, "MHz"}},
         {{"LENGTH OF LEGS 1,2,3", "14.381 m"}, {"THE LENGTH OF THE WIRE NEEDED IS", "43.144 m"}}},
        {"wire-beam", {"14.2"}, "HF wire beam: 14.2 MHz", [] { return wire_beam_figures(14.2f); },
         {{"frequency", 14.2, "MHz"}},
         {{"THE LENGTH OF LEG-A IS", "5.023 m"},
          {"THE LENGTH OF LEG-B IS", "5.023 m"},
          {"THE SPACEING BETWEEN ELEMENTS IS", "2.511 m"},
          {"THE LENGTH OF THE DIRECTOR IS", "9.543 m"}}},
        {"yagi", {"14.2"}, "Five-element Yagi: 14.2 MHz", [] { return yagi_length_figures(yagi_figures(14.2f)); },
         {{"frequency", 14.2, "MHz"}},
         {{"OVERALL BOOM LENGTH IS (ft, in)", "17.498 m"},
          {"REF (ft, in)", "10.518 m"},
          {"DIV (ft, in)", "10.017 m"},
          {"D/1 (ft, in)", "9.516 m"},
          {"D/2 (ft, in)", "9.326 m"},
          {"D/3 (ft, in)", "9.139 m"},
          {"SP1 (ft, in)", "4.393 m"},
          {"SP2 (ft, in)", "3.168 m"},
          {"SP3 (ft, in)", "4.224 m"},
          {"SP4 (ft, in)", "5.407 m"}}},
        {"yagi", {"144.2"}, "Five-element Yagi: 144.2 MHz",
         [] { return yagi_length_figures(yagi_figures(144.2f)); }, {{"frequency", 144.2, "MHz"}},
         {{"OVERALL BOOM LENGTH IS (ft, in)", "1.998 m"},
          {"REF (ft, in)", "1.036 m"},
          {"DIV (ft, in)", "0.986 m"},
          {"D/1 (ft, in)", "0.937 m"},
          {"D/2 (ft, in)", "0.918 m"},
          {"D/3 (ft, in)", "0.900 m"},
          {"SP1 (ft, in)", "0.433 m"},
          {"SP2 (ft, in)", "0.312 m"},
          {"SP3 (ft, in)", "0.416 m"},
          {"SP4 (ft, in)", "0.532 m"}}},
        {"cubical-quad", {"14.2", "0.2"}, "Two-element cubical quad: 14.2 MHz, 0.2 wavelength",
         [] { return cubical_quad(14.2f, 0.2f); }, {{"frequency", 14.2, "MHz"}, {"spacing", 0.2, "wavelength"}},
         {{"DRIVEN ELEMENT LENGTH OF SPREADER V/H (ft, in)", "7.468 m"},
          {"REFLECTOR LENGTH OF SPREADER V/H (ft, in)", "7.841 m"},
          {"SPACING IN WAVELENGTH", "4.224 m"},
          {"WIRE LENGTH FOR REFLECTOR", "22.177 m"},
          {"DRILL HOLE IN REFLECTOR ELEMENT AT", "3.920 m"},
          {"WIRE LENGTH FOR DRIVEN ELEMENT", "21.121 m"},
          {"DRILL HOLE IN DRIVEN ELEMENT AT", "3.734 m"}}},
        {"vertical", {"quarter", "7.1"}, "Quarter-wave vertical: 7.1 MHz",
         [] { return vertical_panel_figures(vertical_design(VerticalKind::quarter_wave, 7.1f)); },
         {{"type", "quarter", ""}, {"frequency", 7.1, "MHz"}},
         {{"VERTICAL ANTENNA HEIGHT", "10.046 m"}, {"LENGTH OF RADIAL", "5.023 m"}}},
        {"vertical", {"five-eighths", "14.2"}, "Five-eighths-wave vertical: 14.2 MHz",
         [] {
             // The coil is a single figure, so it is wrapped in a vector to be joined. The type is
             // spelled out because a template parameter cannot be deduced from a bare braced list.
             return joined_figures(vertical_panel_figures(vertical_design(VerticalKind::five_eighths_wave, 14.2f)),
                                   std::vector<Figure>{feed_point_coil_figure(14.2f)});
         },
         {{"type", "five-eighths", ""}, {"frequency", 14.2, "MHz"}},
         {{"VERTICAL ANTENNA HEIGHT", "12.557 m"}, {"LENGTH OF RADIAL", "3.864 m"}}},
        {"reduced-dipole", {"7.1", "50", "2", "8"}, "Reduced-size dipole: 7.1 MHz, 50%, 2 in coil, 8 turns per inch",
         [] { return reduced_dipole(7.1f, 4, 2, 8); },
         {{"frequency", 7.1, "MHz"}, {"size", 50, "%"}, {"coil diameter", 2, "in"}, {"turns per inch", 8, "turns/in"}},
         {{"The Full Length is", "20.091 m"},
          {"The Reduced Length is", "10.046 m"},
          {"The Coil Diameter is", "50.8 mm"},
          {"The Coil Pitch is", "3.15 turns/cm"},
          {"The Coil Length is", "86.0 mm"},
          {"The Coil Form Length is", "187.6 mm"},
          {"Antenna Legs -A- are", "3.014 m"},
          {"Antenna legs -B- are", "2.009 m"}},
         "Reduced-size dipole: 7.1 MHz, 50%, 50.8 mm coil, 3.15 turns per cm"},
        {"coax-transformer", {"RG8/U", "14.2"}, "Quarter-wave coax transformer: cable RG8/U, 14.2 MHz",
         [] { return coax_transformer_result_figures(&CoaxTable[0], 0.66f, 14.2f); },
         {{"cable", "RG8/U", ""}, {"frequency", 14.2, "MHz"}}, {{"1/4 WAVE TRANSFORMER", "3.485 m"}}},
        {"coax-transformer", {"11", "0.7", "7.1"},
         "Quarter-wave coax transformer: cable 11, velocity factor 0.7, 7.1 MHz",
         [] { return coax_transformer_result_figures(nullptr, 0.7f, 7.1f); },
         {{"cable", "11", ""}, {"velocity factor", 0.7, ""}, {"frequency", 7.1, "MHz"}},
         {{"1/4 WAVE TRANSFORMER", "7.392 m"}}},
        {"q-match", {"36", "50"}, "Quarter-wave matching section: antenna 36 ohms, line 50 ohms",
         [] { return q_match_result_figures(36, 50); },
         {{"antenna impedance", 36, "ohm"}, {"line impedance", 50, "ohm"}}, {}},
        {"line-impedance", {"coax", "0.5", "gauge:14"}, "Coax impedance: shield 0.5 in, gauge 14",
         [] { return coax_on_gauge(0.5f, 14); }, {{"line", "coax", ""}, {"shield", 0.5, "in"}, {"gauge", 14, ""}},
         {{"ENTER DIAMETER OF INNER CONDUCTOR", "1.6 mm"}},
         "Coax impedance: shield 12.7 mm, gauge 14"},
        {"line-impedance", {"ladder", "1", "0.04"}, "Ladder-line impedance: spacing 1 in, radius 0.04 in",
         [] { return line_impedance_result_figures(LineKind::ladder, 1, 0.04f, std::nullopt); },
         {{"line", "ladder", ""}, {"spacing", 1, "in"}, {"radius", 0.04, "in"}}, {},
         "Ladder-line impedance: spacing 25.4 mm, radius 1.016 mm"},
        {"line-loss", {"1", "100", "100", "3"}, "Line loss and ERP: loss 1 dB per 100 ft, 100 W, 100 ft, gain 3 dB",
         [] { return typed_line_loss(1, 100, 100, 3); },
         {{"loss", 1, "dB/100ft"}, {"power", 100, "W"}, {"length", 100, "ft"}, {"gain", 3, "dB"}},
         {{"FEEDLINE LENGTH", "30.480 m"}, {"LOSS PER 100 FT.", "3.28 dB/100m"}},
         "Line loss and ERP: loss 3.28 dB per 100 m, 100 W, 30.48 m, gain 3 dB"},
        // A length given in metres comes back to the same metres.
        {"line-loss", {"1", "100", "30m", "3"},
         "Line loss and ERP: loss 1 dB per 100 ft, 100 W, 98.42519 ft, gain 3 dB",
         [] { return typed_line_loss(1, 100, static_cast<float>(30 / 0.3048), 3); },
         {{"loss", 1, "dB/100ft"}, {"power", 100, "W"}, {"length", 98.42519, "ft"}, {"gain", 3, "dB"}},
         {{"FEEDLINE LENGTH", "30.000 m"}, {"LOSS PER 100 FT.", "3.28 dB/100m"}},
         "Line loss and ERP: loss 3.28 dB per 100 m, 100 W, 30 m, gain 3 dB"},
        {"line-loss", {"14.2", "10", "20", "1.1", "1.6", "100", "100", "3"},
         "Line loss and ERP: 14.2 MHz, listed 10 and 20 MHz at 1.1 and 1.6 dB per 100 ft, 100 W, 100 ft, gain 3 dB",
         [] { return table_line_loss({14.2f, 10, 20, 1.1f, 1.6f}, 100, 100, 3); },
         {{"operating frequency", 14.2, "MHz"},
          {"lower listed frequency", 10, "MHz"},
          {"higher listed frequency", 20, "MHz"},
          {"loss at the lower frequency", 1.1, "dB/100ft"},
          {"loss at the higher frequency", 1.6, "dB/100ft"},
          {"power", 100, "W"},
          {"length", 100, "ft"},
          {"gain", 3, "dB"}},
         {{"FEEDLINE LENGTH", "30.480 m"}, {"LOSS PER 100 FT.", "4.30 dB/100m"}},
         "Line loss and ERP: 14.2 MHz, listed 10 and 20 MHz at 3.61 and 5.25 dB per 100 m, 100 W, 30.48 m, gain 3 dB"},
        {"filter-caps", {"12", "2"}, "Filter capacitors: 12 V, 2 A",
         [] { return filter_caps_result_figures(filter_caps_figures(12, 2)); },
         {{"voltage", 12, "V"}, {"current", 2, "A"}}, {}},
        {"rf-output", {"1000", "0.5", "AB"}, "RF output of an amplifier: 1000 V, 0.5 A, class AB",
         [] { return rf_output_result_figures(rf_output_figures(1000, 0.5f, AmplifierClass[0])); },
         {{"voltage", 1000, "V"}, {"current", 0.5, "A"}, {"class", "AB", ""}}, {}},
        {"rf-output", {"13.8", "20", "C"}, "RF output of an amplifier: 13.8 V, 20 A, class C",
         [] { return rf_output_result_figures(rf_output_figures(13.8f, 20, AmplifierClass[2])); },
         {{"voltage", 13.8, "V"}, {"current", 20, "A"}, {"class", "C", ""}}, {}},
    };
    return cases;
}

// Names the case in failure messages the way it would be typed, such as "loop quad 14.2", since
// many cases share a command.
std::string traced(const AnswerCase& test) {
    std::string text = test.command;
    for (const std::string& argument : test.arguments) text += " " + argument;
    return text;
}

struct Ran {
    int status;
    std::string out;
    std::string err;
};

// Runs a command inside the test process and keeps its two output streams apart, so a test can
// check that nothing went to the error stream.
Ran ran(const std::string& command, const std::vector<std::string>& arguments, AnswerForm form) {
    const Entry* entry = find_entry(command);
    if (entry == nullptr) {
        // ADD_FAILURE records the problem and lets the function go on to return a value; the fatal
        // ASSERT macros work only in functions returning void. The status -1 then fails the
        // caller's check for 0 as well.
        ADD_FAILURE() << "no command " << command;
        return {-1, "", ""};
    }
    TextOut out;
    TextOut err;
    const int status = run_line_command(*entry, arguments, form, out, err);
    return {status, out.str(), err.str()};
}

// Whether a figure in this unit has a metric form of its own.
bool converts(Unit unit) {
    // The units listed here must be the ones that json_unit() gives a separate metric form. A unit
    // that falls to the default counts as unconverted, so its text and label are expected to be
    // the same in both systems.
    switch (unit) {
        case Unit::feet:
        case Unit::feet_inches:
        case Unit::inch_length:
        case Unit::inches:
        case Unit::db_per_100_feet:
        case Unit::turns_per_inch: return true;
        default: return false;
    }
}

// The unit JSON names and the factor from the stored number to the value
// JSON gives: a feet-and-inches figure in feet, an inch length in feet in
// imperial; metres, millimetres, per 100 m and per centimetre in metric.
struct JsonUnit {
    std::string symbol;
    // Long double, so that the product with a stored float is not rounded to a double before it is
    // cut to seven digits. Exactly 1 has a meaning of its own: the number is passed on unconverted
    // and is compared exactly.
    long double factor;
};

JsonUnit json_unit(Unit unit, OutputUnits units) {
    const bool metric = units == OutputUnits::metric;
    switch (unit) {
        case Unit::feet:
        // Both kinds are stored as plain feet and differ only in how their text is written, so
        // they share a factor: 100 ft become 30.48 m.
        case Unit::feet_inches: return metric ? JsonUnit{"m", 0.3048L} : JsonUnit{"ft", 1};
        // The one unit here that is converted in imperial too: it is stored in inches but given in
        // feet, so 18 inches read 1.5 ft, or 0.4572 m in metric.
        case Unit::inch_length: return metric ? JsonUnit{"m", 0.0254L} : JsonUnit{"ft", 1 / 12.0L};
        case Unit::inches: return metric ? JsonUnit{"mm", 25.4L} : JsonUnit{"in", 1};
        // The length is in the denominator, so the factor is the inverse of the one for feet: 1 dB
        // per 100 ft is 3.28084 dB per 100 m. The pitch below works likewise, 8 turns per inch
        // being 3.149606 per centimetre.
        case Unit::db_per_100_feet: return metric ? JsonUnit{"dB/100m", 1 / 0.3048L} : JsonUnit{"dB/100ft", 1};
        case Unit::turns_per_inch: return metric ? JsonUnit{"turns/cm", 1 / 2.54L} : JsonUnit{"turns/in", 1};
        case Unit::mhz: return {"MHz", 1};
        case Unit::ohms: return {"ohm", 1};
        case Unit::db: return {"dB", 1};
        case Unit::watts: return {"W", 1};
        case Unit::volts: return {"V", 1};
        case Unit::amperes: return {"A", 1};
        case Unit::microhenries: return {"uH", 1};
        case Unit::microfarads: return {"uF", 1};
        case Unit::turns: return {"turns", 1};
        case Unit::percent: return {"%", 1};
        case Unit::wavelengths: return {"wavelength", 1};
        // Figures without a unit of their own keep their number and carry an empty unit string.
        default: return {"", 1};
    }
}

// The JSON number for a stored float: the float itself where it is given
// as it is (the shortest decimal reads back as it), else the stored value
// times the factor to the float's 7 significant digits.
void expect_json_number(const Json& value, float stored, const JsonUnit& unit) {
    // A fatal failure leaves only this function, not the test that called it, so the caller goes
    // on to its next figure.
    ASSERT_TRUE(value.is_number()) << value;
    const double number = value.get<double>();
    if (unit.factor == 1) {
        // The JSON number is read as a double and narrowed before comparing. The double 14.2 and
        // the float 14.2f differ, but narrowing the first gives exactly the second.
        EXPECT_EQ(static_cast<float>(number), stored) << value;
        return;
    }
    const double expected = static_cast<double>(static_cast<long double>(stored) * unit.factor);
    char seven_digits[32];
    // Goes through the decimal text on purpose: 8 / 2.54 = 3.14960629... becomes "3.149606", and
    // reading that back gives the same double as parsing the same digits from the JSON. That is
    // why the comparison below can be exact.
    std::snprintf(seven_digits, sizeof seven_digits, "%.7g", expected);
    EXPECT_EQ(number, std::stod(seven_digits)) << value << ": no more digits than a float holds";
}

// The case's figure function's figures, labelled and written through their
// screens' tables as the command line shows them.
std::vector<Figure> shown_figures(const AnswerCase& test) {
    FigureReport report;
    report.figures = test.figures();
    // Changes the report in place, so the figures returned are the relabelled ones and not the
    // model's own. The command must be one that find_entry() knows, because its result is
    // dereferenced here.
    show_figures(*find_entry(test.command), report);
    return report.figures;
}

// `metres`: the label's note " (ft, in)" goes where a figure is in metres,
// and a caption naming an imperial unit gives way to its metric one.
std::string figure_lines_text(const std::string& title, const std::vector<Figure>& figures,
                              const std::function<std::string(const Figure&)>& text, bool metres = false) {
    // Builds the whole expected answer, title line first and a line break after every line. The
    // caller supplies the text of each figure, so the same layout serves imperial and metric.
    std::string lines = title + "\n";
    for (const Figure& figure : figures) {
        std::string label = figure.label;
        // The 9 is the length of " (ft, in)" with its leading space, so "REF (ft, in)" becomes
        // "REF". A figure without a value keeps its label, since there is no number to convert.
        if (metres && figure.value && converts(figure.unit) && label.ends_with(" (ft, in)")) label.resize(label.size() - 9);
        // Comes after the note is cut, so a metric label, where there is one, replaces the whole
        // caption.
        if (metres && figure.value && converts(figure.unit) && !figure.metric_label.empty()) label = figure.metric_label;
        lines += label + ": " + text(figure) + "\n";
    }
    return lines;
}

// ---------------------------------------------------------------------------

// The default text is the figure function's own line texts; the metric text
// the same but for each length, loss per length and pitch, in metric.
TEST(EntryAnswers, MetricTextGivesEachLengthInMetricAndKeepsTheRest) {
    for (const AnswerCase& test : answer_cases()) {
        SCOPED_TRACE(traced(test));
        // Worked out once per case and used for both answers, as the two differ only in text,
        // labels and title.
        const std::vector<Figure> figures = shown_figures(test);

        const Ran imperial = ran(test.command, test.arguments, {OutputUnits::imperial, OutputFormat::text});
        EXPECT_EQ(imperial.status, 0) << imperial.err;
        EXPECT_EQ(imperial.out, figure_lines_text(test.title, figures, [](const Figure& f) { return f.line_text(); }));

        // Every figure with a metric form of its own is in the table, and
        // only those.
        for (const Figure& figure : figures) {
            bool listed = false;
            for (const MetricText& metric : test.metric) listed = listed || metric.label == figure.label;
            // Compares the two conditions for equality, so it catches a convertible figure left
            // out of the table as well as a row naming a figure that has only one form.
            EXPECT_EQ(listed, figure.value.has_value() && converts(figure.unit)) << figure.label;
        }
        // Looks the figure up by label and falls back to its imperial text, so a figure that does
        // not convert must print the same in both systems. The first match wins, which needs
        // labels to be distinct within a case.
        const auto metric_text = [&test](const Figure& figure) {
            for (const MetricText& metric : test.metric) {
                if (metric.label == figure.label) return metric.text;
            }
            return figure.line_text();
        };
        const Ran metric = ran(test.command, test.arguments, {OutputUnits::metric, OutputFormat::text});
        EXPECT_EQ(metric.status, 0) << metric.err;
        EXPECT_EQ(metric.err, "");
        // The final true asks for the metric labels; the imperial comparison above leaves it at
        // false and so keeps the captions as they are.
        EXPECT_EQ(metric.out, figure_lines_text(test.metric_title.empty() ? test.title : test.metric_title, figures,
                                                metric_text, true));
    }
}

// The JSON answer in either unit: the command, the title, and each figure
// of the figure function in order with its label, number, unit and the
// text the line prints in that unit.
TEST(EntryAnswers, JsonCarriesTheFigureFunctionsNumbers) {
    for (const OutputUnits units : {OutputUnits::imperial, OutputUnits::metric}) {
        for (const AnswerCase& test : answer_cases()) {
            SCOPED_TRACE(traced(test) + (units == OutputUnits::metric ? " (metric)" : " (imperial)"));
            const Ran answer = ran(test.command, test.arguments, {units, OutputFormat::json});
            // Fatal, because the lines below need real output: back() is undefined on an empty
            // string and parsing an empty text throws. In the test body it also ends the test, so
            // later cases are not run.
            ASSERT_EQ(answer.status, 0) << answer.err;
            ASSERT_FALSE(answer.out.empty());
            EXPECT_EQ(answer.out.back(), '\n');
            // The first line break found must also be the last character, which shows that there
            // is just one and that it closes the output.
            EXPECT_EQ(answer.out.find('\n'), answer.out.size() - 1) << "one line";
            const Json json = Json::parse(answer.out);
            EXPECT_EQ(json.at("command"), test.command);
            // The title and labels as the text answer in the same units
            // gives them (a metric answer's in metric words).
            const Ran text = ran(test.command, test.arguments, {units, OutputFormat::text});
            // The title is taken from the text answer up to its first line break. This ties the
            // two formats together in both units, and the imperial title is then also held against
            // the table.
            EXPECT_EQ(json.at("title"), text.out.substr(0, text.out.find('\n')));
            if (units == OutputUnits::imperial) {
                EXPECT_EQ(json.at("title"), test.title);
            }

            const std::vector<Figure> figures = shown_figures(test);
            const Json& listed = json.at("figures");
            // Must hold before the loop, which uses one index for both lists.
            ASSERT_EQ(listed.size(), figures.size());
            for (std::size_t at = 0; at < figures.size(); ++at) {
                const Figure& figure = figures[at];
                const Json& item = listed[at];
                SCOPED_TRACE(figure.label);
                // The expected label comes from the shell's own function, so by itself this shows
                // only that both agree. The imperial check below compares with the figure's label
                // directly, and the metric labels are spelled out in the metric text test.
                EXPECT_EQ(item.at("label"), figure_line_label(figure, units));
                if (units == OutputUnits::imperial) {
                    EXPECT_EQ(item.at("label"), figure.label);
                }
                // Starts from the imperial text and is replaced only by a matching row of the
                // table, so unconverted figures must carry the same text in metric.
                std::string text = figure.line_text();
                if (units == OutputUnits::metric) {
                    for (const MetricText& metric : test.metric) {
                        if (metric.label == figure.label) text = metric.text;
                    }
                }
                EXPECT_EQ(item.at("text"), text);
                // A figure that is only text still has its label and text checked above, but its
                // value must be null rather than 0 and its unit empty.
                if (!figure.value) {
                    EXPECT_TRUE(item.at("value").is_null());
                    EXPECT_EQ(item.at("unit"), "");
                    continue;
                }
                const JsonUnit unit = json_unit(figure.unit, units);
                EXPECT_EQ(item.at("unit"), unit.symbol);
                expect_json_number(item.at("value"), *figure.value, unit);
            }
        }
    }
}

// The inputs are the arguments as read: the numbers (a band as its
// frequency, a length with its unit in the argument's unit) and the words,
// in metric with each length converted.
TEST(EntryAnswers, JsonInputsCarryTheArguments) {
    // The input units that change in metric, each symbol once. Any other unit, such as MHz or W,
    // is not found here and keeps its symbol and a factor of 1.
    const std::vector<std::pair<std::string, Unit>> imperial_units = {
        {"ft", Unit::feet}, {"in", Unit::inches}, {"dB/100ft", Unit::db_per_100_feet},
        {"turns/in", Unit::turns_per_inch}};
    for (const OutputUnits units : {OutputUnits::imperial, OutputUnits::metric}) {
        for (const AnswerCase& test : answer_cases()) {
            SCOPED_TRACE(traced(test) + (units == OutputUnits::metric ? " (metric)" : " (imperial)"));
            const Ran answer = ran(test.command, test.arguments, {units, OutputFormat::json});
            ASSERT_EQ(answer.status, 0) << answer.err;
            // Copied rather than bound to a reference: the parsed document is a temporary that
            // ends with this statement, and at() returns a reference into it.
            const Json inputs = Json::parse(answer.out).at("inputs");
            ASSERT_EQ(inputs.size(), test.inputs.size());
            for (std::size_t at = 0; at < inputs.size(); ++at) {
                const Input& expected = test.inputs[at];
                const Json& item = inputs[at];
                SCOPED_TRACE(expected.name);
                // A name that names an imperial unit has its metric words.
                EXPECT_EQ(item.at("name"), units == OutputUnits::metric && expected.name == "turns per inch"
                                               ? std::string("turns per cm")
                                               : expected.name);
                // Words are the same in both units, so they are compared as they stand and the
                // number checks are skipped.
                if (expected.value.is_string()) {
                    EXPECT_EQ(item.at("value"), expected.value);
                    EXPECT_EQ(item.at("unit"), "");
                    continue;
                }
                // The table holds doubles and whole numbers, while the comparison is made on
                // floats; narrowing here turns 7.15 into the same float that 7.15f would give.
                const float stored = static_cast<float>(expected.value.get<double>());
                JsonUnit unit{expected.unit, 1};
                for (const auto& [symbol, kind] : imperial_units) {
                    if (symbol == expected.unit) unit = json_unit(kind, units);
                }
                EXPECT_EQ(item.at("unit"), unit.symbol);
                // In imperial every input takes this exact path, since the factors of the four
                // listed units are then 1. Only the metric run reaches the tolerance below.
                if (unit.factor == 1) {
                    expect_json_number(item.at("value"), stored, unit);
                } else {
                    // An input is a typed decimal: converted from its
                    // shortest decimal (0.04 in is 1.016 mm), not from the
                    // float's binary value.
                    const double typed = std::stod(decimal_text(stored));
                    // Rounding to seven significant digits moves a value by at most 5e-7 of
                    // itself, so the tolerance scales with the value. It also covers 98.42519 ft,
                    // which gives 29.999998 m, against the 30 m that were typed.
                    EXPECT_NEAR(item.at("value").get<double>(), typed * unit.factor, typed * unit.factor * 5e-7);
                }
            }
        }
    }
}

// The default line, byte for byte as it stands, for a few commands whose
// texts take each of the screens' forms (legs, feet and inches as the beams
// show them, the plans screen, a gauge, the power lines).
TEST(EntryAnswers, DefaultTextIsUnchanged) {
    struct Stored {
        // The first element is the command and the rest are its arguments, so the list must not be
        // empty.
        std::vector<std::string> command;
        std::string text;
    };
    // Each raw string opens with a line break, which keeps the first output line at the left
    // margin, and ends with the break that closes the last line. Spaces inside the texts count,
    // including the doubled ones.
    const Stored stored[] = {
        {{"dipole", "14.2"}, R"(
Half-wave dipole: 14.2 MHz
DESIGN FREQUENCY: 14.200 mhz.
A-LEG: 16 ft.  5.7 in.
B-LEG: 16 ft.  5.7 in.
TOTAL LENGTH: 32 ft. 11.5 in.
)"},
        {{"loop", "delta", "7.1"}, R"(
Quad or delta loop: delta, 7.1 MHz
DESIGN FREQUENCY: 7.100 mhz.
LENGTH OF LEGS 1,2,3: 47  ft.  2.2 in.
THE LENGTH OF THE WIRE NEEDED IS: 141  ft.  6.6 in.
)"},
        {{"yagi", "14.2"}, R"(
Five-element Yagi: 14.2 MHz
OVERALL BOOM LENGTH IS (ft, in): 57  4.9
REF (ft, in): 34  6.1
DIV (ft, in): 32 10.4
D/1 (ft, in): 31  2.6
D/2 (ft, in): 30  7.2
D/3 (ft, in): 29 11.8
SP1 (ft, in): 14  5.0
SP2 (ft, in): 10  4.7
SP3 (ft, in): 13 10.3
SP4 (ft, in): 17  8.9
)"},
        // The spreaders double the arm's feet and inches apart, as the
        // screen does: 24 ft 20.7 in.
        {{"cubical-quad", "14.2", "0.2"}, R"(
Two-element cubical quad: 14.2 MHz, 0.2 wavelength
DRIVEN ELEMENT LENGTH OF SPREADER V/H (ft, in): 24  6.0
REFLECTOR LENGTH OF SPREADER V/H (ft, in): 24 20.7
SPACING IN WAVELENGTH: 13 FT.  10.3 IN.
WIRE LENGTH FOR REFLECTOR: 72 FT.   9.1 IN.
DRILL HOLE IN REFLECTOR ELEMENT AT: 12 FT.  10.3 IN.
WIRE LENGTH FOR DRIVEN ELEMENT: 69.0 FT.   3.5 IN.
DRILL HOLE IN DRIVEN ELEMENT AT: 12 FT.   3.0 IN.
)"},
        {{"vertical", "five-eighths", "14.2"}, R"(
Five-eighths-wave vertical: 14.2 MHz
VERTICAL ANTENNA HEIGHT: 41  ft  2  in
LENGTH OF RADIAL: 12  ft  8  in
DESIGN FREQUENCY: 14.2  mhz
START WITH THIS # TURNS: 10
)"},
        {{"reduced-dipole", "7.1", "50", "2", "8"}, R"(
Reduced-size dipole: 7.1 MHz, 50%, 2 in coil, 8 turns per inch
Reduced Size Dipole Plans for: 7.1  MHz
The Full Length is: 65  ft  11  in
The Reduced Length is: 32  ft  11  in
The Load Inductance is: 17  Microhenrys
The Coil Diameter is: 2  Inches
The Coil Pitch is: 8  Turns Per Inch
The Coil Length is: 3.38  Inches
The Coil Form Length is: 7.39  Inches
The Number of Turns Used is: 27.08  turns
Antenna Legs -A- are: 9  ft  10  inches each
Antenna legs -B- are: 6  ft  7  inches each
)"},
        {{"line-impedance", "coax", "0.5", "gauge:14"}, R"(
Coax impedance: shield 0.5 in, gauge 14
ENTER DIAMETER OF INNER CONDUCTOR: .064 -  14 - GAUGE WIRE
THE IMPEDANCE FOR THIS COAX IS: 123.1 ohms.
)"},
        {{"line-loss", "1", "100", "100", "3"}, R"(
Line loss and ERP: loss 1 dB per 100 ft, 100 W, 100 ft, gain 3 dB
TRANSMITTER OUTPUT: 100 WATTS
FEEDLINE LENGTH: 100 FEET
LOSS PER 100 FT.: 1.0  DB
TOTAL LINE LOSS: 1.0  DB
TOTAL POWER LOSS: 21 WATTS
POWER TO ANTENNA: 79 WATTS
ANTENNA GAIN IS: 3 DB
ERP: 158  WATTS
)"},
        {{"rf-output", "1000", "0.5", "AB"}, R"(
RF output of an amplifier: 1000 V, 0.5 A, class AB
THESE FIGURES ARE FOR CLASS: AB1or2 OPERATION
YOUR DC-INPUT WILL BE: 500  WATTS
YOUR EXPECTED 'RMS' RF-OUTPUT: 200  WATTS
YOUR EXPECTED 'PEP' RF-OUTPUT: 282  WATTS
)"},
    };
    for (const Stored& expected : stored) {
        const std::vector<std::string> arguments(expected.command.begin() + 1, expected.command.end());
        SCOPED_TRACE(expected.command.front());
        // The empty braces leave the form at its defaults, so this also fixes what a command
        // prints when neither units nor format are chosen: imperial text.
        const Ran answer = ran(expected.command.front(), arguments, {});
        EXPECT_EQ(answer.status, 0);
        EXPECT_EQ(answer.err, "");
        // Dropping one character removes only the break after the opening parenthesis; everything
        // after it is compared as it stands.
        EXPECT_EQ(answer.out, expected.text.substr(1)) << "the stored text starts after its first line break";
    }
}

// The table covers every entry.
TEST(EntryAnswers, EveryCommandIsInTheTable) {
    // Goes from the entries to the table, so a new entry without a case fails here by name. The
    // other direction, a case whose command does not exist, is reported by ran().
    for (const Entry* entry : all_entries()) {
        bool found = false;
        for (const AnswerCase& test : answer_cases()) found = found || test.command == entry->command;
        EXPECT_TRUE(found) << entry->command;
    }
}

}  // namespace
