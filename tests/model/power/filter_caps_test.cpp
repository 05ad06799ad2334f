// The filter capacitors' model: the figures, the command's report for a
// few supplies, the values and units of its figures and inputs, and the
// refused arguments with their messages.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/figure_values.h"
#include "model/power/filter_caps.h"
#include "support/line_command_support.h"

namespace {

// One supply and the figures expected for it. The first two fields are the inputs, and the rest
// are compared with EXPECT_EQ, which demands exact float equality, so the literals carry up to
// nine significant digits, enough to name one float.
struct CapsFigureCase {
    float output_volts;
    float amperes;
    // Volts divided by amperes: 300 / 0.5 = 600.
    float load_resistance;
    // Inversely proportional to the load resistance: in each row below the two multiply to about
    // 13270, as in 22.116 * 600.
    float capacitance;
    float double_capacitance;
    // The capacitance and its double, each cut down separately to a whole number.
    float low_value;
    float high_value;
};

TEST(FilterCapsFigures, CapacitanceAndItsDoubleAreCutToWholeMicrofarads) {
    // The second row tells cutting from rounding: its double, 0.597, must give 0, where rounding
    // would give 1.
    const CapsFigureCase cases[] = {
        {300, 0.5f, 600, 22.1160641f, 44.2321281f, 22, 44},
        {4000, 0.09f, 44444.4414f, 0.298566878f, 0.597133756f, 0, 0},
        // c evaluates just below 23049 and is stored as 23049 before it is
        // cut down and doubled.
        {4.03f, 7, 0.57571429f, 23049, 46098, 23049, 46098},
    };
    for (const CapsFigureCase& c : cases) {
        // Only volts and amperes go in; the voltage differs in each row, so it is enough to name
        // the failing one.
        const FilterCapsFigures figures = filter_caps_figures(c.output_volts, c.amperes);
        EXPECT_EQ(figures.output_volts, c.output_volts);
        EXPECT_EQ(figures.amperes, c.amperes);
        EXPECT_EQ(figures.load_resistance, c.load_resistance) << c.output_volts;
        EXPECT_EQ(figures.capacitance, c.capacitance) << c.output_volts;
        EXPECT_EQ(figures.double_capacitance, c.double_capacitance) << c.output_volts;
        EXPECT_EQ(figures.low_value, c.low_value) << c.output_volts;
        EXPECT_EQ(figures.high_value, c.high_value) << c.output_volts;
    }
}

// Arguments as typed and the report they must produce. The views point at string literals, which
// outlive the test. The RF output test has a struct of the same name; the unnamed namespace keeps
// the two apart.
struct ReportCase {
    std::vector<std::string_view> arguments;
    const char* title;
    std::vector<FigureLine> lines;
};

TEST(FilterCapsAnswer, ReportsTheResultFigures) {
    // The 12 V row shows that the doubling comes before the cut: 13270 / 12 is about 1105.8, so
    // the low value is 1105, while the double, about 2211.6, gives 2211 and not 2 * 1105 = 2210.
    const ReportCase cases[] = {
        {{"300", ".5"},
         "Filter capacitors: 300 V, .5 A",
         {{"Transformer output voltage is", " 300  volts"},
          {"The amperage to be drawn is", " .5  amps"},
          {"The  Rl for this supply will be", " 600  ohms"},
          {"The low value for this cap is", " 22  mfd"},
          {"The high value for this cap is", " 44  mfd"}}},  // 2c = 44.23, floored
        // The inputs appear in the title as given.
        {{"12", "1.0"},
         "Filter capacitors: 12 V, 1.0 A",
         {{"Transformer output voltage is", " 12  volts"},
          {"The amperage to be drawn is", " 1  amps"},
          {"The  Rl for this supply will be", " 12  ohms"},
          {"The low value for this cap is", " 1105  mfd"},
          {"The high value for this cap is", " 2211  mfd"}}},
        // The largest load: c is below 1.
        {{"4000", "0.09"},
         "Filter capacitors: 4000 V, 0.09 A",
         {{"Transformer output voltage is", " 4000  volts"},
          {"The amperage to be drawn is", " .09  amps"},
          {"The  Rl for this supply will be", " 44444.44  ohms"},
          {"The low value for this cap is", " 0  mfd"},
          {"The high value for this cap is", " 0  mfd"}}},
        // c is stored as 23049 before it is cut down and doubled.
        {{"4.03", "7"},
         "Filter capacitors: 4.03 V, 7 A",
         {{"Transformer output voltage is", " 4.03  volts"},
          {"The amperage to be drawn is", " 7  amps"},
          {"The  Rl for this supply will be", " .5757143  ohms"},
          {"The low value for this cap is", " 23049  mfd"},
          {"The high value for this cap is", " 46098  mfd"}}},
    };
    for (const ReportCase& c : cases) {
        const FigureReport report = answer_of(kFilterCapsEntry, c.arguments);
        EXPECT_EQ(report.title, c.title);
        // Compares labels and texts in order, blanks included, so a missing, extra or swapped line
        // fails too.
        EXPECT_EQ(figure_lines(report), c.lines) << c.title;
    }
}

TEST(FilterCapsAnswer, ValuesAndUnits) {
    // The low and high values are the capacitance and its double as
    // stored; the screen shows them cut to whole microfarads (22 and 44).
    const FigureReport report = answer_of(kFilterCapsEntry, {"300", ".5"});
    const FigureValue figures[] = {
        {"Transformer output voltage is", 300, Unit::volts},
        {"The amperage to be drawn is", 0.5f, Unit::amperes},
        {"The  Rl for this supply will be", 600, Unit::ohms},
        {"The low value for this cap is", 22.1160641f, Unit::microfarads},
        {"The high value for this cap is", 44.2321281f, Unit::microfarads},
    };
    expect_figure_values(report, figures);
    // The input names are the same words that open the refusal messages below.
    const InputValue inputs[] = {{"voltage", 300, Unit::volts}, {"current", 0.5f, Unit::amperes}};
    expect_inputs(report, inputs);
}

// Each refused pair has one bad argument, so the message shows which one was rejected. The reading
// is stricter than parse_number, which takes "1/4" as 1 and an empty text as 0: here trailing
// characters, a fraction and an empty text are all "not a number", while "-300" is read as a
// number and fails on its range.
TEST(FilterCapsAnswer, RefusesArgumentsTheFieldsWouldNotTake) {
    const struct {
        std::vector<std::string_view> arguments;
        const char* message;
    } cases[] = {
        {{"3.9", "1"}, "voltage: \"3.9\" is out of range (4 to 4000 V)"},
        {{"4001", "1"}, "voltage: \"4001\" is out of range (4 to 4000 V)"},
        {{"0", "1"}, "voltage: \"0\" is out of range (4 to 4000 V)"},
        {{"-300", "1"}, "voltage: \"-300\" is out of range (4 to 4000 V)"},
        {{"300V", "1"}, "voltage: \"300V\" is not a number (4 to 4000 V)"},
        {{"300", ".08"}, "current: \".08\" is out of range (0.09 to 100 A)"},
        {{"300", "101"}, "current: \"101\" is out of range (0.09 to 100 A)"},
        {{"300", "1/2"}, "current: \"1/2\" is not a number (0.09 to 100 A)"},
        {{"300", ""}, "current: \"\" is not a number (0.09 to 100 A)"},
        {{}, "wrong count"},
        {{"300"}, "wrong count"},
        {{"300", ".5", "1"}, "wrong count"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal_of(kFilterCapsEntry, c.arguments), c.message);
}

}  // namespace
