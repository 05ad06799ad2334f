// The reduced dipole's answer without a screen: the report for a few
// designs, its inputs, and the refused arguments with their messages.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/reduced_dipole/reduced_dipole.h"
#include "support/line_command_support.h"

namespace {

// Pins the entry's public spelling: the command word that selects it and the usage text. The usage
// names its four placeholders in the order in which the argument lists below are written, so
// reordering the inputs means changing both.
TEST(ReducedDipoleCommand, NameAndUsage) {
    EXPECT_EQ(kReducedDipoleEntry.command, "reduced-dipole");
    EXPECT_EQ(entry_usage(kReducedDipoleEntry), "FREQUENCY_MHZ SIZE_PERCENT COIL_DIAMETER_INCHES TURNS_PER_INCH");
}

// One accepted command line with everything its report must show. The texts are written out rather
// than computed, so a change in the arithmetic or in the formatting shows up here.
struct ReportCase {
    // In usage order: frequency, size in percent, coil diameter, turns per inch. The views point
    // at string literals, which outlive the table.
    std::vector<std::string_view> arguments;
    // Built from the argument texts, not from the parsed numbers: "2.50" stays "2.50" here while
    // its figure reads 2.5. The percent sign appears once whether or not it was typed.
    const char* title;
    // Caption and text of each figure, in report order. The leading blank and the double blanks
    // before the units are part of the text.
    std::vector<FigureLine> lines;
};

// The figures shorten their numbers in different ways. At 0.5 MHz and 90 % the reduced length is
// about 842.4 ft; the 0.4 ft is 4.8 in, cut to 4. The inductance of about 39.81 is cut to 39, but
// the coil length, 204.148 turns / 4 = 51.037, is rounded to 51.04. The form is 4 in longer than
// the coil. One leg A and one leg B make half the reduced length: 252.72 + 168.48 = 421.2 ft.
const ReportCase kReports[] = {
    {{"14.2", "70", "1.5", "4"},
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
        // Compares the whole list, so a missing, extra or reordered figure fails as well as a
        // wrong text. The title in the message tells which design failed.
        EXPECT_EQ(figure_lines(report), c.lines) << c.title;
    }
}

TEST(ReducedDipoleCommand, InputsAreTheNumbersRead) {
    // These spellings differ from plain numbers on purpose of the check: "50%" must be read as 50
    // and "2.50" as 2.5.
    const FigureReport report = answer_of(kReducedDipoleEntry, {"7.15", "50%", "2.50", "6"});
    const struct {
        const char* name;
        float value;
        Unit unit;
    } expected[] = {{"frequency", 7.15f, Unit::mhz},
                    {"size", 50, Unit::percent},
                    {"coil diameter", 2.5f, Unit::inches},
                    {"turns per inch", 6, Unit::turns_per_inch}};
    // Must stop the test on a mismatch, because the loop runs to the report's count and would read
    // past the end of the expected array if there were more inputs.
    ASSERT_EQ(report.inputs.size(), std::size(expected));
    for (std::size_t index = 0; index < report.inputs.size(); ++index) {
        EXPECT_EQ(report.inputs[index].name, expected[index].name);
        // Exact comparison: the argument must be read to the same float as the literal, with no
        // tolerance.
        EXPECT_EQ(report.inputs[index].value, expected[index].value) << expected[index].name;
        EXPECT_EQ(report.inputs[index].unit, expected[index].unit) << expected[index].name;
    }
}

// One refused command line and the complete message it must give, including the quoted argument
// and the accepted values.
struct RefusalCase {
    std::vector<std::string_view> arguments;
    const char* message;
};

TEST(ReducedDipoleCommand, RefusesArgumentsTheScreensWouldNotTake) {
    // Three refusals are told apart. Text that is not wholly a number, such as "14.2MHz", is "not
    // a number"; a number outside the limits, such as size 95, is "out of range"; one inside them
    // but not offered, such as 75, is "not" one of the listed values. The lower frequency limit is
    // inclusive: 0.49 is refused here, while 0.5 has a report above.
    const RefusalCase cases[] = {
        {{"0.49", "70", "1.5", "4"}, "frequency: \"0.49\" is out of range (0.5 to 30 MHz)"},
        {{"31", "70", "1.5", "4"}, "frequency: \"31\" is out of range (0.5 to 30 MHz)"},
        {{"0", "70", "1.5", "4"}, "frequency: \"0\" is out of range (0.5 to 30 MHz)"},
        {{"14.2MHz", "70", "1.5", "4"},
         "frequency: \"14.2MHz\" is not a number (0.5 to 30 MHz)"},
        {{"14.2", "75", "1.5", "4"}, "size: \"75\" is not 90, 80, 70, 60, 50, 40 or 30 %"},
        {{"14.2", "95", "1.5", "4"}, "size: \"95\" is out of range (30 to 90 %, 90, 80, 70, 60, 50, 40 or 30)"},
        // The selection number of the screen is not a size.
        {{"14.2", "3", "1.5", "4"}, "size: \"3\" is out of range (30 to 90 %, 90, 80, 70, 60, 50, 40 or 30)"},
        {{"14.2", "seventy", "1.5", "4"}, "size: \"seventy\" is not a number (30 to 90 %, 90, 80, 70, 60, 50, 40 or 30)"},
        {{"14.2", "70", "1.75", "4"}, "coil diameter: \"1.75\" is not 1.5, 2, 2.5 or 3 in"},
        {{"14.2", "70", "3.5", "4"}, "coil diameter: \"3.5\" is out of range (1.5 to 3 in, 1.5, 2, 2.5 or 3)"},
        {{"14.2", "70", "1 1/2", "4"},
         "coil diameter: \"1 1/2\" is not a number (1.5 to 3 in, 1.5, 2, 2.5 or 3)"},
        // The value is judged: "2.0" is the offered 2.
        {{"14.2", "70", "2.0", "5"}, "turns per inch: \"5\" is not 4, 6, 8 or 10 turns per inch"},
        {{"14.2", "-70", "1.5", "4"},
         "size: \"-70\" is out of range (30 to 90 %, 90, 80, 70, 60, 50, 40 or 30)"},
        {{"14.2", "70", "1.5", "5"}, "turns per inch: \"5\" is not 4, 6, 8 or 10 turns per inch"},
        {{"14.2", "70", "1.5", "12"}, "turns per inch: \"12\" is out of range (4 to 10 turns per inch, 4, 6, 8 or 10)"},
        {{"14.2", "70", "1.5", ""}, "turns per inch: \"\" is not a number (4 to 10 turns per inch, 4, 6, 8 or 10)"},
    };
    for (const RefusalCase& c : cases) {
        EXPECT_EQ(refusal_of(kReducedDipoleEntry, c.arguments), c.message);
    }
}

TEST(ReducedDipoleCommand, WantsFourArguments) {
    // The values given are all acceptable ones, so only their number can be the reason for
    // refusal. The last case shows that a surplus argument is refused, not ignored.
    const std::vector<std::string_view> cases[] = {
        {},
        {"14.2"},
        {"14.2", "70", "1.5"},
        {"14.2", "70", "1.5", "4", "4"},
    };
    for (const std::vector<std::string_view>& arguments : cases) {
        // A wrong count gives this fixed text instead of a message naming an input. The count of
        // arguments identifies the failing case.
        EXPECT_EQ(refusal_of(kReducedDipoleEntry, arguments), "wrong count") << arguments.size() << " arguments";
    }
}

}  // namespace
