// The wire entries' line commands as the model answers them: the arguments
// each refuses and why, the inputs each reports, and the names and usages
// the command line and its help go by.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/wire/double_zepp.h"
#include "model/wire/half_wave_dipole.h"
#include "model/wire/loop.h"
#include "model/wire/wire_beam.h"
#include "support/line_command_support.h"

namespace {

// Arguments a command refuses: with its message, or "wrong count" for a
// count that shows the usage.
struct RefusedCase {
    std::string name;
    const Entry* command;
    std::vector<std::string_view> arguments;
    std::string message;
};

void PrintTo(const RefusedCase& refused, std::ostream* out) { *out << refused.name; }

class WireCommandRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(WireCommandRefusalTest, RefusesWithItsMessage) {
    const RefusedCase& refused = GetParam();
    EXPECT_EQ(refusal_of(*refused.command, refused.arguments), refused.message);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, WireCommandRefusalTest,
    ::testing::Values(
        RefusedCase{"DipoleBelowItsRange", &kHalfWaveDipoleEntry, {"0.99"},
                    "frequency: \"0.99\" is out of range (1 to 2000 MHz)"},
        RefusedCase{"DipoleAboveItsRange", &kHalfWaveDipoleEntry, {"2000.01"},
                    "frequency: \"2000.01\" is out of range (1 to 2000 MHz)"},
        RefusedCase{"DipoleWord", &kHalfWaveDipoleEntry, {"abc"},
                    "frequency: \"abc\" is not a number (1 to 2000 MHz)"},
        // The slash that ends a number in the field is no part of one here.
        RefusedCase{"DipoleSlash", &kHalfWaveDipoleEntry, {"14/2"},
                    "frequency: \"14/2\" is not a number (1 to 2000 MHz)"},
        RefusedCase{"DipoleNoArgument", &kHalfWaveDipoleEntry, {}, "wrong count"},
        RefusedCase{"DipoleTwoArguments", &kHalfWaveDipoleEntry, {"14.2", "7"}, "wrong count"},
        // 1.79 and 31 pass the shared frequency prompt but not a zepp; the
        // range's low end is written as the float 1.8 reads back as.
        RefusedCase{"DoubleZeppBelowItsRange", &kDoubleZeppEntry, {"1.79"},
                    "frequency: \"1.79\" is out of range (1.8 to 30 MHz)"},
        RefusedCase{"DoubleZeppAboveItsRange", &kDoubleZeppEntry, {"31"},
                    "frequency: \"31\" is out of range (1.8 to 30 MHz)"},
        RefusedCase{"ExtendedZeppAboveItsRange", &kExtendedDoubleZeppEntry, {"30.01"},
                    "frequency: \"30.01\" is out of range (1.8 to 30 MHz)"},
        // A sign is read, and the number judged by its value.
        RefusedCase{"ExtendedZeppNegative", &kExtendedDoubleZeppEntry, {"-5"},
                    "frequency: \"-5\" is out of range (1.8 to 30 MHz)"},
        RefusedCase{"ExtendedZeppNoArgument", &kExtendedDoubleZeppEntry, {}, "wrong count"},
        RefusedCase{"LoopAboveItsRange", &kLoopEntry, {"quad", "31"},
                    "frequency: \"31\" is out of range (1 to 30 MHz)"},
        RefusedCase{"LoopShape", &kLoopEntry, {"square", "14.2"},
                    "shape: \"square\" is not quad or delta"},
        // The words are matched in any case, but whole.
        RefusedCase{"LoopShapeCutShort", &kLoopEntry, {"QUA", "14.2"},
                    "shape: \"QUA\" is not quad or delta"},
        // The screen reads the frequency first, so it is named first.
        RefusedCase{"LoopShapeAndFrequency", &kLoopEntry, {"square", "0.5"},
                    "frequency: \"0.5\" is out of range (1 to 30 MHz)"},
        RefusedCase{"LoopArgumentsSwapped", &kLoopEntry, {"14.2", "delta"},
                    "frequency: \"delta\" is not a number (1 to 30 MHz)"},
        RefusedCase{"LoopWithoutShape", &kLoopEntry, {"14.2"}, "wrong count"},
        RefusedCase{"WireBeamBelowItsRange", &kWireBeamEntry, {"2.99"},
                    "frequency: \"2.99\" is out of range (3 to 30 MHz)"},
        RefusedCase{"WireBeamEmpty", &kWireBeamEntry, {""},
                    "frequency: \"\" is not a number (3 to 30 MHz)"},
        RefusedCase{"WireBeamTwoArguments", &kWireBeamEntry, {"14.2", "14.2"}, "wrong count"}),
    [](const auto& info) { return info.param.name; });

// The inputs an answer reports: each argument's name, with the number read
// and its unit, or the word given.
struct InputsCase {
    std::string name;
    const Entry* command;
    std::vector<std::string_view> arguments;
    std::vector<FigureInput> inputs;
};

void PrintTo(const InputsCase& inputs_case, std::ostream* out) { *out << inputs_case.name; }

class WireCommandInputsTest : public ::testing::TestWithParam<InputsCase> {};

TEST_P(WireCommandInputsTest, ReportsEachArgumentWithItsValueAndUnit) {
    const InputsCase& expected = GetParam();
    const FigureReport report = answer_of(*expected.command, expected.arguments);
    ASSERT_EQ(report.inputs.size(), expected.inputs.size());
    for (std::size_t index = 0; index < expected.inputs.size(); ++index) {
        const FigureInput& input = report.inputs[index];
        const FigureInput& wanted = expected.inputs[index];
        EXPECT_EQ(input.name, wanted.name) << index;
        EXPECT_EQ(input.value, wanted.value) << wanted.name;
        EXPECT_EQ(input.unit, wanted.unit) << wanted.name;
        EXPECT_EQ(input.word, wanted.word) << wanted.name;
    }
}

// The frequency is the float the text reads as (14.2 is not exact), and a
// band edge is taken as it stands.
INSTANTIATE_TEST_SUITE_P(
    Commands, WireCommandInputsTest,
    ::testing::Values(
        InputsCase{"Dipole", &kHalfWaveDipoleEntry, {"14.2"}, {{"frequency", 14.2f, Unit::mhz, ""}}},
        InputsCase{"DoubleZepp", &kDoubleZeppEntry, {"1.8"}, {{"frequency", 1.8f, Unit::mhz, ""}}},
        InputsCase{"ExtendedZepp", &kExtendedDoubleZeppEntry, {"+30"}, {{"frequency", 30.0f, Unit::mhz, ""}}},
        InputsCase{"Quad", &kLoopEntry, {"quad", "7.1"},
                   {{"shape", std::nullopt, Unit::none, "quad"}, {"frequency", 7.1f, Unit::mhz, ""}}},
        InputsCase{"Delta", &kLoopEntry, {"delta", "1"},
                   {{"shape", std::nullopt, Unit::none, "delta"}, {"frequency", 1.0f, Unit::mhz, ""}}},
        InputsCase{"WireBeam", &kWireBeamEntry, {"3"}, {{"frequency", 3.0f, Unit::mhz, ""}}}),
    [](const auto& info) { return info.param.name; });

// The names and usages the command line and its help listing go by.
TEST(WireCommandNames, AreTheSubcommandsWithTheirUsage) {
    const std::vector<std::pair<const Entry*, std::pair<std::string_view, std::string_view>>>
        commands = {{&kHalfWaveDipoleEntry, {"dipole", "FREQUENCY_MHZ"}},
                    {&kDoubleZeppEntry, {"double-zepp", "FREQUENCY_MHZ"}},
                    {&kExtendedDoubleZeppEntry, {"extended-zepp", "FREQUENCY_MHZ"}},
                    {&kLoopEntry, {"loop", "quad|delta FREQUENCY_MHZ"}},
                    {&kWireBeamEntry, {"wire-beam", "FREQUENCY_MHZ"}}};
    for (const auto& [command, usage] : commands) {
        EXPECT_EQ(command->command, usage.first);
        EXPECT_EQ(entry_usage(*command), usage.second) << usage.first;
        EXPECT_FALSE(command->summary.empty()) << usage.first;
    }
}

}  // namespace
