// The wire designers' line commands: the title and figures each answers
// with, and that every figure is the very text its result screen shows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "designers/wire/double_zepp.h"
#include "designers/wire/half_wave_dipole.h"
#include "designers/wire/loop.h"
#include "designers/wire/wire_beam.h"
#include "model/wire/double_zepp.h"
#include "model/wire/half_wave_dipole.h"
#include "model/wire/loop.h"
#include "model/wire/wire_beam.h"
#include "support/line_command_support.h"

namespace {

using Places = std::vector<FigurePlace>;
using Lines = std::vector<FigureLine>;

// Where each result screen shows its figures: one text a figure, or the
// feet and the inches ("##.# in.", eight characters) in two parts.
const Places kPanelPlaces = {{"DESIGN FREQUENCY", 15, 46},
                             {"A-LEG", 17, 20, {28, 0, 8}},
                             {"B-LEG", 19, 20, {28, 0, 8}},
                             {"TOTAL LENGTH", 19, 50, {62, 0, 8}}};
// The delta's three equal legs share one figure, so this table has three rows where the length
// panel has four. The screen test asserts that the row count equals the number of figures the
// command answers with, so a figure added to the answer needs a row here as well.
const Places kDeltaPlaces = {{"DESIGN FREQUENCY", 16, 46},
                             {"LENGTH OF LEGS 1,2,3", 18, 44},
                             {"THE LENGTH OF THE WIRE NEEDED IS", 20, 52}};
// The labels are matched letter for letter, SPACEING included. A label changed in the command must
// be changed both here and in beam_lines.
const Places kBeamPlaces = {{"DESIGN FREQUENCY IS", 15, 46},
                            {"THE LENGTH OF LEG-A IS", 17, 53},
                            {"THE LENGTH OF LEG-B IS", 18, 53},
                            {"THE SPACEING BETWEEN ELEMENTS IS", 19, 53},
                            {"THE LENGTH OF THE DIRECTOR IS", 20, 53}};

// The length panel's lines: both legs show the same figure.
Lines panel_lines(std::string frequency, std::string leg, std::string total) {
    // The leg is used twice, so it is copied. Moving it into A-LEG could leave B-LEG with an
    // emptied string, while frequency and total are used once and can be moved.
    return {{"DESIGN FREQUENCY", std::move(frequency)}, {"A-LEG", leg}, {"B-LEG", leg},
            {"TOTAL LENGTH", std::move(total)}};
}

// The wire is three legs long: at 14.2 MHz, 1005 / 14.2 is 70.77 ft, shown as 70 ft 9.3 in, and a
// third of that is 23.59 ft, shown as 23 ft 7.1 in. The blanks around the feet belong to the
// expected text, because whole strings are compared.
Lines delta_lines(std::string frequency, std::string leg, std::string wire) {
    return {{"DESIGN FREQUENCY", std::move(frequency)},
            {"LENGTH OF LEGS 1,2,3", std::move(leg)},
            {"THE LENGTH OF THE WIRE NEEDED IS", std::move(wire)}};
}

// The beam's inches are cut to whole numbers, not rounded: at 14.2 MHz a leg is 234 / 14.2 =
// 16.479 ft, and the 5.7 in left over appear as 5. The director's text has one blank before its
// inches where the leg and spacing texts have two, so the strings can't share one pattern.
Lines beam_lines(std::string frequency, std::string leg, std::string spacing, std::string director) {
    return {{"DESIGN FREQUENCY IS", std::move(frequency)},
            {"THE LENGTH OF LEG-A IS", leg},
            {"THE LENGTH OF LEG-B IS", leg},
            {"THE SPACEING BETWEEN ELEMENTS IS", std::move(spacing)},
            {"THE LENGTH OF THE DIRECTOR IS", std::move(director)}};
}

// One command line, the keys that give the same inputs on the screen, and
// the answer expected.
struct CommandCase {
    std::string name;
    // Not owned: the case is stored until its tests run, so the entry must live as long as the
    // program's other globals.
    const Entry* command;
    // These are views into text held elsewhere. String literals last long enough, but a view of a
    // temporary string would dangle before the test runs.
    std::vector<std::string_view> arguments;
    // The interactive designer that must agree with the command. Only the screen test calls it.
    void (*entry)(ProgramVariables&);
    // The keys stop after the last input, which leaves the result screen up. The order can differ
    // from the arguments: the loop takes its shape first on the command line but its frequency
    // first on the screen, where 2 picks the quad and 1 the delta.
    std::string keys;
    const Places* places;
    std::string title;
    Lines lines;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const CommandCase& command_case, std::ostream* out) { *out << command_case.name; }

// Every case in the suites below runs through both tests, so it needs a correct expected answer as
// well as matching keys and places.
class WireCommandTest : public LineCommandTest, public ::testing::WithParamInterface<CommandCase> {
protected:
    // GoogleTest builds a new fixture for each test, so no frequency carries over from one case to
    // the next.
    ProgramVariables variables;
};

TEST_P(WireCommandTest, AnswersWithTheTitleAndTheScreensFigures) {
    const CommandCase& expected = GetParam();
    const FigureReport report = answer_of(*expected.command, expected.arguments);
    EXPECT_EQ(report.title, expected.title);
    // Order, labels and blanks all count here. The quad at 1 MHz even expects the percent sign put
    // before a total too wide for its three-digit template.
    EXPECT_EQ(figure_lines(report), expected.lines);
    // An untouched screen dumps as one empty line per row, so any character the command wrote
    // would show up here.
    EXPECT_EQ(dump(), std::string(TextScreen::scroll_rows, '\n')) << "the screen is left alone";
    EXPECT_TRUE(backend.tones().empty());
}

TEST_P(WireCommandTest, EveryFigureStandsOnTheScreenWhereTheScreenShowsIt) {
    const CommandCase& expected = GetParam();
    const FigureReport report = answer_of(*expected.command, expected.arguments);
    // The keys must be queued before the designer runs, since it ends as soon as it asks for a key
    // the script no longer has.
    backend.type(expected.keys);
    ASSERT_EQ(run([&] { expected.entry(variables); }), Outcome::script_ended)
        << "waits at the again-question";

    // A figure without a place, or a place without a figure, stops the test here, before the texts
    // are compared.
    ASSERT_EQ(report.figures.size(), expected.places->size());
    expect_on_screen(report, *expected.places);
}

// GoogleTest allows only letters, digits and underscores in these names, hence At14_2 for 14.2.
// Names must be unique within one instantiation, but At1_8 can recur under another prefix.
std::string case_name(const ::testing::TestParamInfo<CommandCase>& info) { return info.param.name; }

// The panel's edges: 468 ft and 0.234 ft, inches that show as 12.0 beside
// unchanged feet.
INSTANTIATE_TEST_SUITE_P(
    Dipole, WireCommandTest,
    ::testing::Values(
        CommandCase{"At1", &kHalfWaveDipoleEntry, {"1"}, design_half_wave_dipole, "1\r",
                    &kPanelPlaces, "Half-wave dipole: 1 MHz",
                    panel_lines("   1.000 mhz.", "234 ft.  0.0 in.", "468 ft.  0.0 in.")},
        CommandCase{"At14_2", &kHalfWaveDipoleEntry, {"14.2"}, design_half_wave_dipole, "14.2\r",
                    &kPanelPlaces, "Half-wave dipole: 14.2 MHz",
                    panel_lines("  14.200 mhz.", " 16 ft.  5.7 in.", " 32 ft. 11.5 in.")},
        CommandCase{"At2000", &kHalfWaveDipoleEntry, {"2000"}, design_half_wave_dipole, "2000\r",
                    &kPanelPlaces, "Half-wave dipole: 2000 MHz",
                    panel_lines("2000.000 mhz.", "  0 ft.  1.4 in.", "  0 ft.  2.8 in.")},
        CommandCase{"At1_2", &kHalfWaveDipoleEntry, {"1.2"}, design_half_wave_dipole, "1.2\r",
                    &kPanelPlaces, "Half-wave dipole: 1.2 MHz",
                    panel_lines("   1.200 mhz.", "194 ft. 12.0 in.", "389 ft. 12.0 in.")}),
    case_name);

// The range's ends, and the float constant of the extended zepp's legs.
INSTANTIATE_TEST_SUITE_P(
    DoubleZepp, WireCommandTest,
    ::testing::Values(
        CommandCase{"At1_8", &kDoubleZeppEntry, {"1.8"}, design_double_zepp, "1.8\r", &kPanelPlaces,
                    "Double zepp: 1.8 MHz",
                    panel_lines("   1.800 mhz.", "273 ft.  4.0 in.", "546 ft.  8.0 in.")},
        CommandCase{"At30", &kDoubleZeppEntry, {"30"}, design_double_zepp, "30\r", &kPanelPlaces,
                    "Double zepp: 30 MHz",
                    panel_lines("  30.000 mhz.", " 16 ft.  4.8 in.", " 32 ft.  9.6 in.")}),
    case_name);

// The expected legs follow 629.76 / MHz: at 1.8 that is 349.867 ft, or 349 ft 10.4 in, and the
// total is twice the leg. At 3.222 exact arithmetic leaves 10.9497 in on the total, which would
// show as 10.9, so the expected 11.0 depends on float rounding and catches a change of precision.
INSTANTIATE_TEST_SUITE_P(
    ExtendedZepp, WireCommandTest,
    ::testing::Values(
        CommandCase{"At1_8", &kExtendedDoubleZeppEntry, {"1.8"}, design_extended_double_zepp,
                    "1.8\r", &kPanelPlaces, "Extended double zepp: 1.8 MHz",
                    panel_lines("   1.800 mhz.", "349 ft. 10.4 in.", "699 ft.  8.8 in.")},
        CommandCase{"At30", &kExtendedDoubleZeppEntry, {"30"}, design_extended_double_zepp, "30\r",
                    &kPanelPlaces, "Extended double zepp: 30 MHz",
                    panel_lines("  30.000 mhz.", " 20 ft. 11.9 in.", " 41 ft. 11.8 in.")},
        CommandCase{"At3_222", &kExtendedDoubleZeppEntry, {"3.222"}, design_extended_double_zepp,
                    "3.222\r", &kPanelPlaces, "Extended double zepp: 3.222 MHz",
                    panel_lines("   3.222 mhz.", "195 ft.  5.5 in.", "390 ft. 11.0 in.")}),
    case_name);

// A quad's total too wide for its template, a delta's bare feet that are
// not, and a delta leg worked from the stored total.
INSTANTIATE_TEST_SUITE_P(
    Loop, WireCommandTest,
    ::testing::Values(
        CommandCase{"QuadAt1", &kLoopEntry, {"quad", "1"}, design_loop, "1\r2\r", &kPanelPlaces,
                    "Quad or delta loop: quad, 1 MHz",
                    panel_lines("   1.000 mhz.", "251 ft.  3.0 in.", "%1005 ft.  0.0 in.")},
        CommandCase{"QuadAt14_2", &kLoopEntry, {"quad", "14.2"}, design_loop, "14.2\r2\r",
                    &kPanelPlaces, "Quad or delta loop: quad, 14.2 MHz",
                    panel_lines("  14.200 mhz.", " 17 ft.  8.3 in.", " 70 ft.  9.3 in.")},
        CommandCase{"DeltaAt1", &kLoopEntry, {"delta", "1"}, design_loop, "1\r1\r", &kDeltaPlaces,
                    "Quad or delta loop: delta, 1 MHz",
                    delta_lines(" 1.000 mhz.", " 335  ft.  0.0 in.", " 1005  ft.  0.0 in.")},
        CommandCase{"DeltaAt14_2", &kLoopEntry, {"delta", "14.2"}, design_loop, "14.2\r1\r",
                    &kDeltaPlaces, "Quad or delta loop: delta, 14.2 MHz",
                    delta_lines("14.200 mhz.", " 23  ft.  7.1 in.", " 70  ft.  9.3 in.")},
        CommandCase{"DeltaAt1_063", &kLoopEntry, {"delta", "1.063"}, design_loop, "1.063\r1\r",
                    &kDeltaPlaces, "Quad or delta loop: delta, 1.063 MHz",
                    delta_lines(" 1.063 mhz.", " 315  ft.  1.8 in.", " 945  ft.  5.3 in.")}),
    case_name);

// The range's ends, and a director whose 5 % is stored before it is taken
// off.
INSTANTIATE_TEST_SUITE_P(
    WireBeam, WireCommandTest,
    ::testing::Values(
        CommandCase{"At3", &kWireBeamEntry, {"3"}, design_wire_beam, "3\r", &kBeamPlaces,
                    "HF wire beam: 3 MHz",
                    beam_lines(" 3  MHZ.", " 78  ft.  0  in.", " 39  ft.  0  in.", " 148  ft. 2  in.")},
        CommandCase{"At14_2", &kWireBeamEntry, {"14.2"}, design_wire_beam, "14.2\r", &kBeamPlaces,
                    "HF wire beam: 14.2 MHz",
                    beam_lines(" 14.2  MHZ.", " 16  ft.  5  in.", " 8  ft.  2  in.", " 31  ft. 3  in.")},
        CommandCase{"At30", &kWireBeamEntry, {"30"}, design_wire_beam, "30\r", &kBeamPlaces,
                    "HF wire beam: 30 MHz",
                    beam_lines(" 30  MHZ.", " 7  ft.  9  in.", " 3  ft.  10  in.", " 14  ft. 9  in.")},
        CommandCase{"At4_104", &kWireBeamEntry, {"4.104"}, design_wire_beam, "4.104\r",
                    &kBeamPlaces, "HF wire beam: 4.104 MHz",
                    beam_lines(" 4.104  MHZ.", " 57  ft.  0  in.", " 28  ft.  6  in.",
                               " 108  ft. 4  in.")}),
    case_name);

}  // namespace
