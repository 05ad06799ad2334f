// The quarter-wave coax transformer's model: the cable table, the length,
// the command's answers for cables by number or type and for a typed
// velocity factor, the values and units of its figures and inputs, and the
// arguments it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/figure_values.h"
#include "model/feedline/coax_transformer.h"
#include "support/line_command_support.h"

namespace {

constexpr const char* kCable = "TYPE COAX";
constexpr const char* kFactor = "VELOCITY FACTOR";
constexpr const char* kLength = "1/4 WAVE TRANSFORMER";

TEST(CoaxTable, HoldsTheVelocityFactorsAsFloats) {
    const std::vector<float> factors{0.66f, 0.80f, 0.66f, 0.80f, 0.66f, 0.79f, 0.66f, 0.79f, 0.66f, 0.66f};
    ASSERT_EQ(CoaxTable.size(), factors.size());
    for (std::size_t entry = 0; entry < factors.size(); ++entry) {
        EXPECT_EQ(CoaxTable[entry].velocity_factor, factors[entry]) << "entry " << entry + 1;
    }
}

TEST(CoaxSelection, NumbersTheTableAndOneForAnOwnCable) {
    EXPECT_EQ(cable_numbered(1), &CoaxTable[0]);
    EXPECT_EQ(cable_numbered(10), &CoaxTable[9]);
    EXPECT_EQ(cable_numbered(11), nullptr);
    EXPECT_EQ(kCoaxSelection.range.low, 1);
    EXPECT_EQ(kCoaxSelection.range.high, 11);
}

TEST(QuarterWave, LengthIsHeldAsAFloatBeforeItIsSplit) {
    const QuarterWaveFigures rg8 = quarter_wave_figures(0.66f, 14.2f);
    EXPECT_EQ(rg8.length_feet, 11.4338036f);
    EXPECT_EQ(rg8.feet, 11);
    EXPECT_EQ(rg8.inches, 5.2056427f);
    // .1 / 12.3 * 246 is 2 ft once held as a float: no inches left over.
    const QuarterWaveFigures two_feet = quarter_wave_figures(0.1f, 12.3f);
    EXPECT_EQ(two_feet.feet, 2);
    EXPECT_EQ(two_feet.inches, 0);
}

struct AnswerCase {
    std::vector<std::string_view> arguments;
    const char* title;
    std::vector<FigureLine> lines;
};

TEST(CoaxTransformerAnswer, Lines) {
    const AnswerCase cases[] = {
        {{"1", "14.2"},
         "Quarter-wave coax transformer: cable 1, 14.2 MHz",
         {{kCable, "RG8/U 52ohm."}, {kFactor, " .66 "}, {kLength, " 11 ft.  5.2 in."}}},
        // By type, in either case; the result name is the table's own.
        {{"rg58/u-foam", "14"},
         "Quarter-wave coax transformer: cable rg58/u-foam, 14 MHz",
         {{kCable, "RG58/U-foam 53.5ohm."}, {kFactor, " .79 "}, {kLength, " 13 ft. 10.6 in."}}},
        {{"RG11/U-foam", "14"},
         "Quarter-wave coax transformer: cable RG11/U-foam, 14 MHz",
         {{kCable, "RG11/U-foam"}, {kFactor, " .8 "}, {kLength, " 14 ft.  0.7 in."}}},
        {{"10", "1500"},
         "Quarter-wave coax transformer: cable 10, 1500 MHz",
         {{kCable, "RG216/U 75ohm."}, {kFactor, " .66 "}, {kLength, "  0 ft.  1.3 in."}}},
        // A typed velocity factor names no cable: no cable line.
        {{"11", ".99", "1"},
         "Quarter-wave coax transformer: cable 11, velocity factor .99, 1 MHz",
         {{kFactor, " .99 "}, {kLength, "243 ft.  6.5 in."}}},
        {{"11", ".1", "12.3"},
         "Quarter-wave coax transformer: cable 11, velocity factor .1, 12.3 MHz",
         {{kFactor, " .1 "}, {kLength, "  2 ft.  0.0 in."}}},
        // More digits than the screen's three characters take.
        {{"11", "0.66", "7.1"},
         "Quarter-wave coax transformer: cable 11, velocity factor 0.66, 7.1 MHz",
         {{kFactor, " .66 "}, {kLength, " 22 ft. 10.4 in."}}},
    };
    for (const AnswerCase& c : cases) {
        const FigureReport report = answer_of(kCoaxTransformerEntry, c.arguments);
        EXPECT_EQ(report.title, c.title);
        EXPECT_EQ(figure_lines(report), c.lines) << c.title;
    }
}

TEST(CoaxTransformerAnswer, ValuesAndUnits) {
    // The length is the stored length in feet, not its whole feet or the
    // inches the screen shows.
    const FigureReport cable = answer_of(kCoaxTransformerEntry, {"1", "14.2"});
    const FigureValue cable_figures[] = {{kCable, std::nullopt, Unit::none},
                                         {kFactor, 0.66f, Unit::velocity_factor},
                                         {kLength, 11.4338036f, Unit::feet_inches}};
    expect_figure_values(cable, cable_figures);
    // A cable given by number is named by its type.
    const InputValue cable_inputs[] = {{"cable", std::nullopt, Unit::none, "RG8/U"},
                                       {"frequency", 14.2f, Unit::mhz}};
    expect_inputs(cable, cable_inputs);

    const FigureReport own = answer_of(kCoaxTransformerEntry, {"11", ".99", "1"});
    const FigureValue own_figures[] = {{kFactor, 0.99f, Unit::velocity_factor},
                                       {kLength, 243.540009f, Unit::feet_inches}};
    expect_figure_values(own, own_figures);
    const InputValue own_inputs[] = {{"cable", std::nullopt, Unit::none, "11"},
                                     {"velocity factor", 0.99f, Unit::velocity_factor},
                                     {"frequency", 1, Unit::mhz}};
    expect_inputs(own, own_inputs);
}

TEST(CoaxTransformerAnswer, Refusals) {
    const std::string not_a_cable =
        " is neither a number from 1 to 11 nor a cable type (RG8/U, RG8/U-foam, RG11/U, RG11/U-foam, "
        "RG58/U, RG58/U-foam, RG59/U, RG59/U-foam, RG213/U, RG216/U)";
    const struct {
        std::vector<std::string_view> arguments;
        std::string message;
    } cases[] = {
        {{"0", "14"}, "cable: \"0\" is out of range (1 to 11)"},
        {{"12", "14"}, "cable: \"12\" is out of range (1 to 11)"},
        {{"RG6", "14"}, "cable: \"RG6\"" + not_a_cable},
        // The selection takes digits only; a sign makes no number of it.
        {{"1.5", "14"}, "cable: \"1.5\"" + not_a_cable},
        {{"-1", "14"}, "cable: \"-1\"" + not_a_cable},
        {{"11", "1", "14"}, "velocity factor: \"1\" is out of range (0.09 to 0.99)"},
        {{"11", ".08", "14"}, "velocity factor: \".08\" is out of range (0.09 to 0.99)"},
        {{"1", "1501"}, "frequency: \"1501\" is out of range (1 to 1500 MHz)"},
        {{"1", ".5"}, "frequency: \".5\" is out of range (1 to 1500 MHz)"},
        {{"1", "-14"}, "frequency: \"-14\" is out of range (1 to 1500 MHz)"},
        {{"1", "14/2"}, "frequency: \"14/2\" is not a number (1 to 1500 MHz)"},
        // A cable from the table takes no velocity factor; 11 needs one.
        {{"1", ".66", "14"}, "wrong count"},
        {{"11", "14"}, "wrong count"},
        {{"1"}, "wrong count"},
        {{}, "wrong count"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal_of(kCoaxTransformerEntry, c.arguments), c.message);
}

}  // namespace
