// The two-element quad's answer against its screen: every text of the
// command-line answer stands where the result screen shows that figure.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "designers/beam/two_element_quad.h"
#include "support/line_command_support.h"

namespace {

// The spreaders under the sketches (driven first, as drawn), named by the
// loop above each, then the table rows.
const std::array<std::string_view, 7> kLabels = {"DRIVEN ELEMENT LENGTH OF SPREADER V/H (ft, in)",
                                            "REFLECTOR LENGTH OF SPREADER V/H (ft, in)",
                                            "SPACING IN WAVELENGTH",
                                            "WIRE LENGTH FOR REFLECTOR",
                                            "DRILL HOLE IN REFLECTOR ELEMENT AT",
                                            "WIRE LENGTH FOR DRIVEN ELEMENT",
                                            "DRILL HOLE IN DRIVEN ELEMENT AT"};

// Where the screen shows each figure: the spreaders in two parts (three
// characters of feet, four of inches), the table rows from column 53.
const FigurePlace kPlaces[] = {{kLabels[0], 13, 42, {52, 3, 4}}, {kLabels[1], 13, 7, {18, 3, 4}},
                               {kLabels[2], 15, 53},            {kLabels[3], 17, 53},
                               {kLabels[4], 18, 53},            {kLabels[5], 20, 53},
                               {kLabels[6], 21, 53}};

struct Design {
    std::string frequency;
    std::string spacing;
};

void PrintTo(const Design& design, std::ostream* out) {
    *out << design.frequency << " " << design.spacing;
}

class QuadAnswerOnScreenTest : public LineCommandTest, public ::testing::WithParamInterface<Design> {};

TEST_P(QuadAnswerOnScreenTest, EveryTextStandsWhereTheScreenShowsIt) {
    const Design& design = GetParam();
    ProgramVariables variables;
    backend.type(design.frequency + kEnter + design.spacing + kEnter);
    ASSERT_EQ(run([&] { design_two_element_quad(variables); }), Outcome::script_ended);
    const FigureReport report = answer_of(kCubicalQuadEntry, {design.frequency, design.spacing});

    ASSERT_EQ(report.figures.size(), std::size(kPlaces));
    expect_on_screen(report, kPlaces);
}

INSTANTIATE_TEST_SUITE_P(Designs, QuadAnswerOnScreenTest,
                         ::testing::Values(Design{"14.2", ".15"}, Design{".5", "1"}, Design{"50", ".15"},
                                           Design{"50.1", ".15"}, Design{"2.231", ".15"},
                                           Design{".504", ".21"}, Design{"500", ".01"}));

}  // namespace
