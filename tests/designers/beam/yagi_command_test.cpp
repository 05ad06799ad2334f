// The Yagi's answer against its screen: every text of the command-line
// answer stands where the result screen shows that length.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "designers/beam/yagi.h"
#include "support/line_command_support.h"

namespace {

// The labels in the order the screen writes the figures: the boom first,
// then the element table, then the spacing table.
const std::array<std::string_view, 10> kLabels = {
    "OVERALL BOOM LENGTH IS (ft, in)", "REF (ft, in)", "DIV (ft, in)", "D/1 (ft, in)",
    "D/2 (ft, in)",  "D/3 (ft, in)", "SP1 (ft, in)", "SP2 (ft, in)", "SP3 (ft, in)", "SP4 (ft, in)"};

// Where the screen shows each length: the row, the feet (three
// characters) and the inches (four) at their columns.
const FigurePlace kPlaces[] = {{kLabels[0], 18, 38, {44, 3, 4}}, {kLabels[1], 7, 63, {70, 3, 4}},
                               {kLabels[2], 8, 63, {70, 3, 4}},  {kLabels[3], 9, 63, {70, 3, 4}},
                               {kLabels[4], 10, 63, {70, 3, 4}}, {kLabels[5], 11, 63, {70, 3, 4}},
                               {kLabels[6], 16, 63, {70, 3, 4}}, {kLabels[7], 17, 63, {70, 3, 4}},
                               {kLabels[8], 18, 63, {70, 3, 4}}, {kLabels[9], 19, 63, {70, 3, 4}}};

class YagiAnswerOnScreenTest : public LineCommandTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(YagiAnswerOnScreenTest, EveryTextStandsWhereTheScreenShowsIt) {
    const std::string& frequency = GetParam();
    ProgramVariables variables;
    backend.type(frequency + kEnter);
    ASSERT_EQ(run([&] { design_yagi(variables); }), Outcome::script_ended);
    const FigureReport report = answer_of(kYagiEntry, {frequency});

    ASSERT_EQ(report.figures.size(), std::size(kPlaces));
    expect_on_screen(report, kPlaces);
}

INSTANTIATE_TEST_SUITE_P(Frequencies, YagiAnswerOnScreenTest,
                         ::testing::Values("14.2", "1.8", "1300", "2.38", "163.84", "1.800199"));

}  // namespace
