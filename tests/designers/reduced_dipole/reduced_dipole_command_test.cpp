// The reduced dipole on the command line: the report for a few designs, that
// each figure's text is what the plans screen shows at its place for the
// same inputs, and the refused arguments with their messages.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "designers/reduced_dipole/reduced_dipole.h"
#include "support/line_command_support.h"

namespace {

struct ReportCase {
    std::vector<std::string_view> arguments;
    const char* keys;  // the same design typed on the screens
    const char* title;
    std::vector<FigureLine> lines;
};

const ReportCase kReports[] = {
    {{"14.2", "70", "1.5", "4"},
     "Y14.2\r3\r1\r1\r",
     "Reduced-size dipole: 14.2 MHz, 70%, 1.5 in coil, 4 turns per inch",
     {{"Reduced Size Dipole Plans for", " 14.2  MHz"},
      {"The Full Length is", " 32  ft  11  in"},
      {"The Reduced Length is", " 23  ft  0  in"},
      {"The Load Inductance is", " 4  Microhenrys"},
      {"The Coil Diameter is", " 1.5  Inches"},
      {"The Coil Pitch is", " 4  Turns Per Inch"},
      {"The Coil Length is", " 5.75  Inches"},
      {"The Coil Form Length is", " 9.75  Inches"},
      {"The Number of Turns Used is", " 23  turns"},
      {"Antenna Legs -A- are", " 6  ft  11  inches each"},
      {"Antenna legs -B- are", " 4  ft  7  inches each"}}},
    // The inputs appear in the title as given; the "%" is optional.
    {{"7.15", "50%", "2.50", "6"},
     "Y7.15\r5\r3\r2\r",
     "Reduced-size dipole: 7.15 MHz, 50%, 2.50 in coil, 6 turns per inch",
     {{"Reduced Size Dipole Plans for", " 7.15  MHz"},
      {"The Full Length is", " 65  ft  5  in"},
      {"The Reduced Length is", " 32  ft  8  in"},
      {"The Load Inductance is", " 17  Microhenrys"},
      {"The Coil Diameter is", " 2.5  Inches"},
      {"The Coil Pitch is", " 6  Turns Per Inch"},
      {"The Coil Length is", " 3.87  Inches"},
      {"The Coil Form Length is", " 7.87  Inches"},
      {"The Number of Turns Used is", " 23.24  turns"},
      {"Antenna Legs -A- are", " 9  ft  9  inches each"},
      {"Antenna legs -B- are", " 6  ft  6  inches each"}}},
    // The lowest frequency: no leading zero before the point.
    {{"0.5", "90", "1.5", "4"},
     "Y0.5\r1\r1\r1\r",
     "Reduced-size dipole: 0.5 MHz, 90%, 1.5 in coil, 4 turns per inch",
     {{"Reduced Size Dipole Plans for", " .5  MHz"},
      {"The Full Length is", " 936  ft  0  in"},
      {"The Reduced Length is", " 842  ft  4  in"},
      {"The Load Inductance is", " 39  Microhenrys"},
      {"The Coil Diameter is", " 1.5  Inches"},
      {"The Coil Pitch is", " 4  Turns Per Inch"},
      {"The Coil Length is", " 51.04  Inches"},
      {"The Coil Form Length is", " 55.04  Inches"},
      {"The Number of Turns Used is", " 204.15  turns"},
      {"Antenna Legs -A- are", " 252  ft  8  inches each"},
      {"Antenna legs -B- are", " 168  ft  5  inches each"}}},
    // The last table row; the coil length is held just below its half.
    {{"14.2", "30", "3", "10"},
     "Y14.2\r7\r4\r4\r",
     "Reduced-size dipole: 14.2 MHz, 30%, 3 in coil, 10 turns per inch",
     {{"Reduced Size Dipole Plans for", " 14.2  MHz"},
      {"The Full Length is", " 32  ft  11  in"},
      {"The Reduced Length is", " 9  ft  10  in"},
      {"The Load Inductance is", " 16  Microhenrys"},
      {"The Coil Diameter is", " 3  Inches"},
      {"The Coil Pitch is", " 10  Turns Per Inch"},
      {"The Coil Length is", " .94  Inches"},
      {"The Coil Form Length is", " 4.95  Inches"},
      {"The Number of Turns Used is", " 9.45  turns"},
      {"Antenna Legs -A- are", " 2  ft  11  inches each"},
      {"Antenna legs -B- are", " 1  ft  11  inches each"}}},
};

TEST(ReducedDipoleCommand, ReportsThePlan) {
    for (const ReportCase& c : kReports) {
        const FigureReport report = answer_of(kReducedDipoleEntry, c.arguments);
        EXPECT_EQ(report.title, c.title);
        EXPECT_EQ(figure_lines(report), c.lines) << c.title;
    }
}

class ReducedDipoleCommandScreenTest : public LineCommandTest {
protected:
    ProgramVariables variables;
};

// Where the plans screen shows each figure's text: the heading's frequency,
// then one row each below the sketch, after the label (from column 18) and
// its arrow; only blanks follow a text up to the frame in column 78.
constexpr int kFrame = 78;

FigurePlace below_sketch(std::string_view label, int row) {
    return {.label = label, .row = row, .column = 47, .label_at = {row, 18}, .room_ends = kFrame};
}

const FigurePlace kFigurePlaces[] = {
    {.label = "Reduced Size Dipole Plans for", .row = 3, .column = 51, .label_at = {3, 21}, .room_ends = kFrame},
    below_sketch("The Full Length is", 10),
    below_sketch("The Reduced Length is", 11),
    below_sketch("The Load Inductance is", 12),
    below_sketch("The Coil Diameter is", 13),
    below_sketch("The Coil Pitch is", 14),
    below_sketch("The Coil Length is", 15),
    below_sketch("The Coil Form Length is", 16),
    below_sketch("The Number of Turns Used is", 17),
    below_sketch("Antenna Legs -A- are", 18),
    below_sketch("Antenna legs -B- are", 19),
};

TEST_F(ReducedDipoleCommandScreenTest, EveryFigureStandsOnThePlansScreen) {
    for (const ReportCase& c : kReports) {
        backend = ScriptedBackend{};
        backend.type(c.keys);
        ASSERT_EQ(run([&] { design_reduced_dipole(variables); }), Outcome::script_ended) << c.title;
        const FigureReport report = answer_of(kReducedDipoleEntry, c.arguments);
        ASSERT_EQ(report.figures.size(), std::size(kFigurePlaces)) << c.title;
        SCOPED_TRACE(c.title);
        expect_on_screen(report, kFigurePlaces);
    }
}

struct RefusalCase {
    std::vector<std::string_view> arguments;
    const char* message;
};

TEST(ReducedDipoleCommand, RefusesArgumentsTheScreensWouldNotTake) {
    const RefusalCase cases[] = {
        {{"0.49", "70", "1.5", "4"}, "frequency: 0.49 is out of range (.5 to 30 MHz)"},
        {{"31", "70", "1.5", "4"}, "frequency: 31 is out of range (.5 to 30 MHz)"},
        {{"0", "70", "1.5", "4"}, "frequency: 0 is out of range (.5 to 30 MHz)"},
        {{"14.2MHz", "70", "1.5", "4"},
         "frequency: \"14.2MHz\" is not a number (.5 to 30 MHz)"},
        {{"14.2", "75", "1.5", "4"}, "size: 75 is not 90, 80, 70, 60, 50, 40 or 30 %"},
        {{"14.2", "95", "1.5", "4"}, "size: 95 is out of range (30 to 90 %)"},
        // The selection number of the screen is not a size.
        {{"14.2", "3", "1.5", "4"}, "size: 3 is out of range (30 to 90 %)"},
        {{"14.2", "seventy", "1.5", "4"}, "size: \"seventy\" is not a number (30 to 90 %)"},
        {{"14.2", "70", "1.75", "4"}, "coil diameter: 1.75 is not 1.5, 2, 2.5 or 3 inches"},
        {{"14.2", "70", "3.5", "4"}, "coil diameter: 3.5 is out of range (1.5 to 3 inches)"},
        {{"14.2", "70", "1 1/2", "4"},
         "coil diameter: \"1 1/2\" is not a number (1.5 to 3 inches)"},
        {{"14.2", "70", "1.5", "5"}, "turns per inch: 5 is not 4, 6, 8 or 10"},
        {{"14.2", "70", "1.5", "12"}, "turns per inch: 12 is out of range (4 to 10)"},
        {{"14.2", "70", "1.5", ""}, "turns per inch: \"\" is not a number (4 to 10)"},
    };
    for (const RefusalCase& c : cases) {
        EXPECT_EQ(refusal_of(kReducedDipoleEntry, c.arguments), c.message);
    }
}

TEST(ReducedDipoleCommand, WantsFourArguments) {
    const std::vector<std::string_view> cases[] = {
        {},
        {"14.2"},
        {"14.2", "70", "1.5"},
        {"14.2", "70", "1.5", "4", "4"},
    };
    for (const std::vector<std::string_view>& arguments : cases) {
        EXPECT_EQ(refusal_of(kReducedDipoleEntry, arguments), "wrong count") << arguments.size() << " arguments";
    }
}

}  // namespace
