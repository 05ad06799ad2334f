// The wire entries' figures as numbers: each figure's stored value (the
// float the screen's text is made from, not a number read back from the
// text) and its unit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/wire/double_zepp.h"
#include "model/wire/half_wave_dipole.h"
#include "model/wire/loop.h"
#include "model/wire/wire_beam.h"
#include "support/line_command_support.h"

namespace {

struct ExpectedFigure {
    std::string_view label;
    float value;
    Unit unit;
};

using Figures = std::vector<ExpectedFigure>;

// The length panel: the frequency, both legs and the total, the lengths in
// feet shown as feet and inches.
Figures panel(float frequency, float leg_feet, float total_feet) {
    return {{"DESIGN FREQUENCY", frequency, Unit::mhz},
            {"A-LEG", leg_feet, Unit::feet_inches},
            {"B-LEG", leg_feet, Unit::feet_inches},
            {"TOTAL LENGTH", total_feet, Unit::feet_inches}};
}

Figures delta(float frequency, float leg_feet, float wire_feet) {
    return {{"DESIGN FREQUENCY", frequency, Unit::mhz},
            {"LENGTH OF LEGS 1,2,3", leg_feet, Unit::feet_inches},
            {"THE LENGTH OF THE WIRE NEEDED IS", wire_feet, Unit::feet_inches}};
}

Figures beam(float frequency, float leg_feet, float spacing_feet, float director_feet) {
    return {{"DESIGN FREQUENCY IS", frequency, Unit::mhz},
            {"THE LENGTH OF LEG-A IS", leg_feet, Unit::feet_inches},
            {"THE LENGTH OF LEG-B IS", leg_feet, Unit::feet_inches},
            {"THE SPACEING BETWEEN ELEMENTS IS", spacing_feet, Unit::feet_inches},
            {"THE LENGTH OF THE DIRECTOR IS", director_feet, Unit::feet_inches}};
}

struct ValueCase {
    std::string name;
    const Entry* command;
    std::vector<std::string_view> arguments;
    Figures figures;
};

void PrintTo(const ValueCase& value_case, std::ostream* out) { *out << value_case.name; }

class WireFigureValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(WireFigureValueTest, EachFigureCarriesItsStoredValueAndUnit) {
    const ValueCase& expected = GetParam();
    const FigureReport report = answer_of(*expected.command, expected.arguments);
    ASSERT_EQ(report.figures.size(), expected.figures.size());
    for (std::size_t index = 0; index < expected.figures.size(); ++index) {
        const Figure& figure = report.figures[index];
        const ExpectedFigure& wanted = expected.figures[index];
        EXPECT_EQ(figure.label, wanted.label) << index;
        ASSERT_TRUE(figure.value.has_value()) << wanted.label;
        EXPECT_EQ(*figure.value, wanted.value) << wanted.label << ": " << figure.line_text();
        EXPECT_EQ(figure.unit, wanted.unit) << wanted.label;
    }
}

std::string case_name(const ::testing::TestParamInfo<ValueCase>& info) { return info.param.name; }

// Worked out independently from the exact quotients rounded to float, each
// stored before the next step: T = 468 / F, L = T / 2. At 1.2 MHz the total
// shows as 389 ft 12.0 in but is 389.999969 ft; at 2000 MHz both lengths
// show whole feet of 0.
INSTANTIATE_TEST_SUITE_P(
    Dipole, WireFigureValueTest,
    ::testing::Values(ValueCase{"At1", &kHalfWaveDipoleEntry, {"1"}, panel(1, 234, 468)},
                      ValueCase{"At14_2", &kHalfWaveDipoleEntry, {"14.2"},
                                panel(14.2f, 16.4788742f, 32.9577484f)},
                      ValueCase{"At1_2", &kHalfWaveDipoleEntry, {"1.2"},
                                panel(1.2f, 194.999985f, 389.999969f)},
                      ValueCase{"At2000", &kHalfWaveDipoleEntry, {"2000"},
                                panel(2000, 0.116999999f, 0.233999997f)}),
    case_name);

// The double zepp halves its 984 / F total; the extended zepp doubles its
// 629.76 / F leg.
INSTANTIATE_TEST_SUITE_P(
    Zepps, WireFigureValueTest,
    ::testing::Values(ValueCase{"DoubleAt1_8", &kDoubleZeppEntry, {"1.8"},
                                panel(1.8f, 273.333344f, 546.666687f)},
                      ValueCase{"DoubleAt30", &kDoubleZeppEntry, {"30"}, panel(30, 16.3999996f, 32.7999992f)},
                      ValueCase{"ExtendedAt1_8", &kExtendedDoubleZeppEntry, {"1.8"},
                                panel(1.8f, 349.866669f, 699.733337f)},
                      ValueCase{"ExtendedAt3_222", &kExtendedDoubleZeppEntry, {"3.222"},
                                panel(3.222f, 195.456253f, 390.912506f)},
                      ValueCase{"ExtendedAt30", &kExtendedDoubleZeppEntry, {"30"},
                                panel(30, 20.9920006f, 41.9840012f)}),
    case_name);

// T = 1005 / F; the quad's side T / 4 stands in the panel's legs, the
// delta's leg is T / 3. At 1 MHz the quad's total is too wide for its
// template ("%1005") and still carries 1005.
INSTANTIATE_TEST_SUITE_P(
    Loop, WireFigureValueTest,
    ::testing::Values(ValueCase{"QuadAt1", &kLoopEntry, {"quad", "1"}, panel(1, 251.25f, 1005)},
                      ValueCase{"QuadAt14_2", &kLoopEntry, {"quad", "14.2"},
                                panel(14.2f, 17.6936626f, 70.7746506f)},
                      ValueCase{"QuadAt1_063", &kLoopEntry, {"quad", "1.063"},
                                panel(1.063f, 236.359375f, 945.4375f)},
                      ValueCase{"DeltaAt1", &kLoopEntry, {"delta", "1"}, delta(1, 335, 1005)},
                      ValueCase{"DeltaAt14_2", &kLoopEntry, {"delta", "14.2"},
                                delta(14.2f, 23.5915508f, 70.7746506f)},
                      ValueCase{"DeltaAt1_369", &kLoopEntry, {"delta", "1.369"},
                                delta(1.369f, 244.704163f, 734.112488f)}),
    case_name);

// E = 468 / F, A = E / 2, P = 117 / F, and R = E - (E x 0.05) with the cut
// stored first. The lengths show whole inches only: at 3 MHz the director
// of 148.199997 ft shows as 148 ft 2 in.
INSTANTIATE_TEST_SUITE_P(
    WireBeam, WireFigureValueTest,
    ::testing::Values(ValueCase{"At3", &kWireBeamEntry, {"3"}, beam(3, 78, 39, 148.199997f)},
                      ValueCase{"At14_2", &kWireBeamEntry, {"14.2"},
                                beam(14.2f, 16.4788742f, 8.2394371f, 31.3098602f)},
                      ValueCase{"At4_104", &kWireBeamEntry, {"4.104"},
                                beam(4.104f, 57.0175438f, 28.5087719f, 108.333336f)},
                      ValueCase{"At30", &kWireBeamEntry, {"30"},
                                beam(30, 7.80000019f, 3.9000001f, 14.8200006f)}),
    case_name);

}  // namespace
