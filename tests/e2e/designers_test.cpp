// Every designer and tool of the three menus run in the real program in a
// terminal emulator at 80x25: from the main menu to the entry, through its
// screens to a result, the figures of one of its edge cases at their places
// (and the colours where the screen sets them), then "N" back to the menu
// it came from, and out through the exit screen, which stays readable.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "pty_session.h"

namespace {

// Terminal colour numbers of the screens' colours (the text palette's green
// 2 and cyan 3 are the terminal's 2 and 6).
constexpr int kLightGrey = 7;
// These are the numbers the terminal emulator reports, so the expected colours below have to be
// written in its numbering and not in that of the program's text palette: green happens to be 2 in
// both, but cyan is 6 here and 3 there.
constexpr int kGreen = 2;
constexpr int kCyan = 6;

// A text expected from its first column on. Its size in bytes is also the number of columns read
// back, so the text has to be plain ASCII: a frame glyph takes three bytes in UTF-8 and would ask
// for three columns. Blanks at either end are compared too.
struct Figure {
    int row;
    int column;
    std::string text;
};

// The expected foreground of one cell. The background has no member because the test expects 0,
// black, at each place listed.
struct Colour {
    int row;
    int column;
    int foreground;
};

// What a step waits for before it checks and types: a text at its place, or
// (with no text) the cursor of a field open at the place.
struct Await {
    int row;
    int column;
    // Empty is the mark for a field, so a wait for a text must never be given an empty one: it
    // would turn into a wait for the cursor.
    std::string text;
};

Await field(int row, int column) { return {row, column, ""}; }
// The text is taken by value and moved on into the result, so a literal at the call is built into
// a string once.
Await shown(int row, int column, std::string text) { return {row, column, std::move(text)}; }

// One stop on the way through an entry. The keys stand before the figures here but are typed after
// them: figures and colours describe the screen that is showing when the wait ends, before the
// keys change it. A result is therefore checked in the step that waits for the question under it,
// not in the step that typed the last input. The two lists default to empty, so a step that just
// answers a prompt can leave them out.
struct Step {
    Await await;
    std::string keys;
    std::vector<Figure> figures = {};
    std::vector<Colour> colours = {};
};

// One complete run, from the main menu to the end of the program. It is filled by position in the
// list below, so changing the order of the members means changing each scenario.
struct Scenario {
    // It also becomes the last part of the test's name, where GoogleTest accepts letters, digits
    // and underscores and wants no name twice.
    const char* name;
    // With "15" the 1 opens the wire menu and the 5 picks the beam there; entries of the main menu
    // itself, such as the Yagi's "2", need a single key.
    std::string menu_keys;  // from the main menu to the entry
    std::vector<Step> steps;  // the last answers "N" to the entry's last question
    const char* menu_heading;  // of the menu shown again after it
    // A 7 leaves a menu. From the wire and tools menus it takes "77", first to the main menu and
    // then out; from the main menu one "7" is enough.
    std::string way_out;       // from that menu to the exit screen
};

// GoogleTest finds this by argument type and prints the name where it shows the parameter, instead
// of a dump of the object's bytes.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

// The three headings stand at the same place, row 5, column 34, and first differ in their
// thirteenth character, a dash in the main menu and a blank in the others. Waiting for one of them
// therefore also tells which menu is showing.
const char* const kWireMenu = "- MAIN MENU  3 -";
const char* const kMainMenu = "- MAIN MENU - ";
const char* const kToolsMenu = "- MAIN MENU  2 -";

// Entries that split into two designs appear twice with the same menu keys, and a later step picks
// the branch: "14" leads to the loops, where 1 gives the delta and 2 the quad. The figures can be
// checked by hand. For the dipole at 14.2 MHz, 468 / 14.2 is 32.958 ft, shown as 32 ft 11.5 in,
// and half of it is 16.479 ft, shown as 16 ft 5.7 in. For the Q match, the root of 37.5 x 75 is
// 53.03, shown as 53.0 ohms.
std::vector<Scenario> scenarios() {
    return {
        {"HalfWaveDipole", "11",
         {{field(18, 50), "14.2\r"},
          {shown(22, 29, " USE IT AGAIN  Y  OR  N "), "N",
           {{3, 28, "-=- HALF WAVE DIPOLE -=-"}, {15, 46, "  14.200 mhz."}, {17, 20, " 16 ft."},
            {17, 28, " 5.7 in."}, {19, 20, " 16 ft."}, {19, 50, " 32 ft."}, {19, 62, "11.5 in."}}}},
         kWireMenu, "77"},
        {"DoubleZepp", "12",
         {{field(20, 55), "30\r"},
          {shown(22, 29, " USE IT AGAIN  Y or N "), "N",
           {{3, 28, "-=- DOUBLE ZEP ANTENNA -=-"}, {15, 46, "  30.000 mhz."}, {17, 20, " 16 ft."},
            {17, 28, " 4.8 in."}, {19, 50, " 32 ft."}, {19, 62, " 9.6 in."}}}},
         kWireMenu, "77"},
        {"ExtendedDoubleZepp", "13",
         {{field(20, 55), "1.8\r"},
          {shown(22, 29, " USE IT AGAIN  Y or N "), "N",
           {{3, 28, "DOUBLE EXTENDED ZEPP"}, {15, 46, "   1.800 mhz."}, {17, 20, "349 ft."},
            {17, 28, "10.4 in."}, {19, 50, "699 ft."}, {19, 62, " 8.8 in."}}}},
         kWireMenu, "77"},
        {"DeltaLoop", "14",
         {{field(20, 55), "14.2\r"},
          {field(17, 53), "1\r"},
          {shown(22, 29, " USE IT AGAIN  Y or N "), "N",
           {{2, 30, "-=- HF DELTA LOOP -=-"}, {16, 46, "14.200 mhz."}, {18, 44, " 23  ft.  7.1 in."},
            {20, 52, " 70  ft.  9.3 in."}}}},
         kWireMenu, "77"},
        // At 1 MHz the quad's 1005 ft total is too wide for "### ft.".
        {"QuadLoop", "14",
         {{field(20, 55), "1\r"},
          {field(17, 53), "2\r"},
          {shown(22, 29, " USE IT AGAIN  Y or N "), "N",
           {{3, 29, "-=- HF QUAD ANTENNA -=-"}, {15, 46, "   1.000 mhz."}, {17, 20, "251 ft."},
            {17, 28, " 3.0 in."}, {19, 50, "%1005 ft.    0.0 in."}}}},
         kWireMenu, "77"},
        {"WireBeam", "15",
         {{field(20, 55), "3\r"},
          {shown(22, 29, " USE IT AGAIN  Y or N "), "N",
           {{15, 26, "DESIGN FREQUENCY IS  3  MHZ."}, {17, 53, " 78  ft.  0  in."},
            {18, 53, " 78  ft.  0  in."}, {19, 53, " 39  ft.  0  in."}, {20, 53, " 148  ft. 2  in."}}}},
         kWireMenu, "77"},
        {"Yagi", "2",
         {{field(18, 52), "14.2\r"},
          {shown(23, 21, "DESIGN ANOTHER ANTENNA >>>>>>> Y OR N"), "N",
           {{3, 21, "5 ELEMENT YAGHI BEAM FOR  14.2  MHZ."},
            {7, 63, " 34     6.1"}, {8, 63, " 32    10.4"}, {9, 63, " 31     2.6"},
            {10, 63, " 30     7.2"}, {11, 63, " 29    11.8"},
            {16, 63, " 14     5.0"}, {17, 63, " 10     4.7"}, {18, 63, " 13    10.3"},
            {19, 63, " 17     8.9"}, {18, 38, " 57    4.9"}}}},
         kMainMenu, "7"},
        {"TwoElementQuad", "3",
         {{field(18, 52), "14.2\r"},
          {field(20, 52), ".15\r"},
          {shown(23, 23, "DESIGN ANOTHER ANTENNA  Y  or  N >>>>"), "N",
           {{3, 5, "2- ELEMENT QUAD"}, {5, 7, " 14.20 mhz."}, {6, 8, ".15 lamda"},
            {15, 53, " 10 FT.   4.7 IN."}, {17, 53, "  72 FT.   9.1 IN."}, {18, 53, " 12 FT.  10.3 IN."},
            {20, 53, " 69.0 FT.   3.5 IN."}, {21, 53, " 12 FT.   3.0 IN."},
            {13, 42, " 24"}, {13, 52, " 6.0"}, {13, 7, " 24"}, {13, 18, "20.7"}},
           // Green spreaders and outer frame, cyan marks and captions, the
           // title block, table and question light grey.
           {{2, 1, kGreen}, {24, 80, kGreen}, {9, 55, kGreen}, {5, 65, kGreen}, {9, 20, kGreen},
            {5, 63, kCyan}, {13, 43, kCyan}, {3, 58, kCyan}, {3, 26, kCyan}, {11, 3, kCyan},
            {3, 5, kLightGrey}, {15, 10, kLightGrey}, {21, 55, kLightGrey}, {23, 23, kLightGrey}}}},
         kMainMenu, "7"},
        {"VerticalWithFeedPointCoil", "4",
         {{shown(20, 27, "WANT TO TRY ONE  Y  or  N"), "Y"},
          {field(10, 66), "2\r"},
          {field(14, 66), "14.2\r"},
          {shown(22, 8, "--THE FEED POINT NEEDS A COIL DO YOU WANT THE DESIGN  Y or N--"), "Y",
           {{2, 17, "HERE IS THE DESIGN FOR A FIVE EIGHT WAVE VERTICAL"},
            {6, 30, "VERTICAL ANTENNA HEIGHT -->  41  ft  2  in "},
            {8, 30, "LENGTH OF RADIAL --------->  12  ft  8  in "},
            {10, 30, "DESIGN FREQUENCY --------->  14.2  mhz "}}},
          {shown(23, 27, "CONTINUE WITH PROGRAM  Y  or  N"), "N",
           {{4, 16, "FEED POINT COIL INFORMATION FOR 5/8 WAVE VERTICAL"}, {10, 32, "|<------ 10 ----->|"},
            {17, 6, "For the design frequency  14.2  mhz."},
            {18, 6, "The number of turns should be  10  to start"}}}},
         kMainMenu, "7"},
        {"ReducedSizeDipole", "5",
         {{shown(23, 24, " WANT TO USE THE PROGRAM  Y  OR  N "), "Y"},
          {field(4, 55), "14.2\r"},
          {field(17, 35), "3\r"},
          {field(12, 74), "1\r"},
          {field(20, 74), "1\r"},
          {shown(22, 24, " DESIGN ANOTHER ANTENNA  Y or N "), "N",
           {{3, 20, " Reduced Size Dipole Plans for  14.2  MHz "},
            {10, 17, " The Full Length is ---------> 32  ft  11  in "},
            {11, 17, " The Reduced Length is ------> 23  ft  0  in "},
            {12, 17, " The Load Inductance is -----> 4  Microhenrys "},
            {15, 17, " The Coil Length is ---------> 5.75  Inches "},
            {17, 17, " The Number of Turns Used is-> 23  turns "},
            {18, 17, " Antenna Legs -A- are -------> 6  ft  11  inches each "},
            {19, 17, " Antenna legs -B- are -------> 4  ft  7  inches each "}}}},
         kMainMenu, "7"},
        {"CoaxTransformer", "61",
         {{shown(19, 28, "CONTINUE  Y  OR  N >>>>>"), "Y"},
          {field(23, 48), "1\r"},
          {field(8, 40), "14.2\r"},
          {shown(19, 28, "ANOTHER  Y  OR  N  >>>>>"), "N",
           {{4, 25, "- 1/4 WAVE ELECTRICAL TRANSFORMER -"},
            {10, 13, "TYPE COAX              ->  RG8/U 52ohm."},
            {12, 13, "VELOCITY FACTOR        ->   .66 "}, {14, 40, " 11 ft."}, {14, 51, " 5.2 in."}}}},
         kToolsMenu, "77"},
        {"QMatch", "62",
         {{field(16, 45), "37.5\r"},
          {field(17, 45), "75\r"},
          {shown(22, 29, " AGAIN  Y  OR  N  >>>>> "), "N",
           {{19, 15, "MATCHING SECTION IMPEDANCE IN OHMS ->    53.0 OHMS"}}}},
         kToolsMenu, "77"},
        {"LadderLineImpedance", "63",
         {{shown(8, 15, "NEED WIRE CALCULATOR  Y  or  N"), "Y"},
          {field(8, 60), "14\r"},
          {shown(14, 15, "LADDER LINE ?  Y or N"), "Y",
           {{12, 15, "HERE IS THE RADIUS OF  14 GAUGE WIRE  .032 RADIUS"}}},
          {field(10, 43), "6\r"},
          {shown(23, 27, "USE AGAIN  Y  OR  N  >>>>>"), "N",
           {{6, 24, "FIGURE IMPEDANCE FOR LADDER LINE"}, {14, 41, "  .032 -  14 - GAUGE WIRE"},
            {18, 10, "THE IMPEDANCE FOR THIS LINE IS ->"}, {18, 52, " 627.1 ohms."}}}},
         kToolsMenu, "77"},
        {"CoaxLineImpedance", "63",
         {{shown(8, 15, "NEED WIRE CALCULATOR  Y  or  N"), "N"},
          {shown(14, 15, "LADDER LINE ?  Y or N"), "N"},
          {field(10, 51), ".285\r"},
          {field(14, 51), ".085\r"},
          {shown(23, 27, "USE AGAIN  Y  or  N  >>>>>"), "N",
           {{6, 30, "- FIGURE COAX LINE -"}, {18, 10, "THE IMPEDANCE FOR THIS COAX IS       ->"},
            {18, 57, "  72.5 ohms."}}}},
         kToolsMenu, "77"},
        // RG-8 at 14 MHz from the table: the answers, and the cyan the table
        // pass leaves on them.
        {"LineLossFromTheTable", "64",
         {{shown(14, 21, "DO YOU NEED THE TABLE  Y  or  N  >>>>>"), "Y"},
          {field(17, 62), "14\r", {{4, 18, "- LOSSES OF COMMONLY USED COAX IN DB/100 FT -"}},
           {{4, 18, kLightGrey}, {17, 10, kCyan}, {21, 10, kCyan}}},
          {field(18, 62), "10\r"},
          {field(19, 62), "100\r"},
          {field(20, 62), ".55\r"},
          {field(21, 62), "2\r"},
          {field(10, 63), "100\r", {{4, 30, "- LINE LOSS AND ERP -"}}, {{4, 30, kCyan}, {10, 10, kCyan}}},
          {field(14, 63), "100\r"},
          {field(18, 63), "0\r"},
          {shown(23, 26, "DO IT AGAIN  Y  or  N  >>>>>"), "N",
           {{4, 26, "- HERE ARE ALL THE ANSWERS -"}, {8, 6, "OPERATING FREQ.   -> 14.0 MHZ"},
            {14, 6, "LOSS PER 100 FT.  ->  0.6  DB"}, {8, 46, "TOTAL LINE LOSS   -> 0.6  DB"},
            {10, 46, "TOTAL POWER LOSS  ->  13 WATTS"}, {12, 46, "POWER TO ANTENNA  ->  87 WATTS"},
            {19, 25, "-- ERP -------->  87  WATTS"}},
           {{2, 2, kCyan}, {4, 26, kCyan}, {8, 6, kCyan}, {12, 66, kCyan}, {19, 41, kCyan},
            {23, 26, kCyan}}}},
         kToolsMenu, "77"},
        {"FilterCaps", "65",
         {{field(18, 60), "300\r"},
          {field(20, 60), ".5\r"},
          {shown(18, 32, "DO ANOTHER Y or N"), "N",
           {{6, 15, "Transformer output voltage is ---->  300  volts"},
            {8, 15, "The amperage to be drawn is   ---->  .5  amps"},
            {10, 15, "The  Rl for this supply will be -->  600  ohms"},
            {12, 15, "The low value for this cap is ---->  22  mfd"},
            {14, 15, "The high value for this cap is --->  44  mfd"}}}},
         kToolsMenu, "77"},
        {"RfOutput", "66",
         {{shown(20, 31, "USE PROGRAM Y OR N"), "Y"},
          {field(4, 57), "13.8\r"},
          {field(6, 57), "20\r"},
          {field(8, 57), "A\r"},
          {shown(22, 30, " USE IT AGAIN  Y or N "), "N",
           {{12, 20, "THESE FIGURES ARE FOR CLASS AB1or2 OPERATION"},
            {14, 15, "YOUR DC-INPUT WILL BE        ------->  276  WATTS"},
            {16, 15, "YOUR EXPECTED 'RMS' RF-OUTPUT ------>  110  WATTS"},
            {18, 15, "YOUR EXPECTED 'PEP' RF-OUTPUT ------>  156  WATTS"}}}},
         kToolsMenu, "77"},
    };
}

// The fixture holds nothing but the parameter. Each scenario starts a session of its own in the
// test body, so no screen, colour or typed frequency carries over from one to the next.
class EveryEntry : public ::testing::TestWithParam<Scenario> {};

// The stages depend on each other, so a failed wait is an ASSERT that ends the test: keys typed
// into the wrong screen would only produce misleading failures. Differences in what a screen shows
// are EXPECTs, so one run reports all of them.
TEST_P(EveryEntry, ShowsItsFiguresReturnsToItsMenuAndTheProgramEnds) {
    const Scenario& scenario = GetParam();
    PtySession p;
    ASSERT_TRUE(p.wait_for_text(5, 34, kMainMenu)) << p.screen_dump();
    // The heading can be there while the lower part of the menu is still being drawn; the frame's
    // bottom right corner shows that the drawing has got that far down.
    ASSERT_TRUE(p.wait_for_text(23, 76, "╝")) << p.screen_dump();
    // Both keys of a two-key path go out at once, without a wait for the menu between them,
    // because the menus take keys typed ahead.
    p.type(scenario.menu_keys);

    for (std::size_t index = 0; index < scenario.steps.size(); ++index) {
        const Step& step = scenario.steps[index];
        const Await& await = step.await;
        // Added to each failure message inside this pass of the loop and dropped at its end. Steps
        // are counted from 1 here, while the index starts at 0.
        SCOPED_TRACE("step " + std::to_string(index + 1) + " at row " + std::to_string(await.row) +
                     ", column " + std::to_string(await.column));
        // An open field is recognised by its cursor, which shows that the program has come to the
        // point of reading input. The message gives the cursor's real place, since a wrong column
        // is hard to see in a screen dump.
        if (await.text.empty()) {
            ASSERT_TRUE(p.wait_for_field(await.row, await.column))
                << "no field open there; the cursor is at " << p.cursor_row() << ", " << p.cursor_column()
                << (p.cursor_visible() ? "" : " (hidden)") << "\n" << p.screen_dump();
        } else {
            ASSERT_TRUE(p.wait_for_text(await.row, await.column, await.text)) << p.screen_dump();
            // The question being there does not prove that the rest of the screen is complete. The
            // figures and colours below are read once, without another try, so the output has to
            // come to rest first.
            ASSERT_TRUE(p.wait_for_quiet()) << "the screen is still being drawn";
        }
        // For " 5.7 in." at row 17, column 28, the size of 8 reads columns 28 to 35, and the
        // leading blank must match as well.
        for (const Figure& figure : step.figures) {
            EXPECT_EQ(p.text(figure.row, figure.column, static_cast<int>(figure.text.size())), figure.text)
                << "at row " << figure.row << ", column " << figure.column;
        }
        // Most scenarios list no colours and skip this loop; it serves the screens that set
        // colours of their own.
        for (const Colour& colour : step.colours) {
            EXPECT_EQ(p.foreground(colour.row, colour.column), colour.foreground)
                << "at row " << colour.row << ", column " << colour.column;
            EXPECT_EQ(p.background(colour.row, colour.column), 0)
                << "at row " << colour.row << ", column " << colour.column;
        }
        // Last in the step, because the keys may replace the screen just checked. Input for a
        // field ends with "\r", while a Y or N question takes the bare key.
        p.type(step.keys);
    }

    // The last step's "N" has to lead back to the menu the entry was chosen from, which is the
    // main menu for some scenarios and the wire or tools menu for others.
    ASSERT_TRUE(p.wait_for_text(5, 34, scenario.menu_heading)) << "the menu again\n" << p.screen_dump();
    EXPECT_TRUE(p.wait_for_quiet());
    // The 22 columns include the two blanks after the arrow, so a character standing in the place
    // of the choice would fail here.
    EXPECT_EQ(p.text(22, 30, 22), " [ ENTER ] CHOICE ->  ") << p.screen_dump();
    // Some entries leave with other colours on the screen, such as the cyan answers of the line
    // loss tool, and the menu has to come back in light grey all the same.
    EXPECT_EQ(p.foreground(5, 34), kLightGrey);
    EXPECT_EQ(p.foreground(4, 4), kLightGrey);
    // The menus read single keys and open no field, so a cursor still visible here would be one
    // left over from the entry.
    EXPECT_FALSE(p.cursor_visible());

    p.type(scenario.way_out);
    // Empty if the program has not ended within the wait, hence the ASSERT before the value is
    // used.
    const std::optional<Ending> ending = p.wait_for_end();
    ASSERT_TRUE(ending.has_value()) << "the program did not end\n" << p.screen_dump();
    EXPECT_TRUE(ending->exited);
    // Leaving through the menus gives status 0; Ctrl-C in a field ends with 130 instead.
    EXPECT_EQ(ending->status, 0);
    // From here on the process is gone and the checks read what it left in the terminal: the exit
    // screen must stay and not be wiped on the way out.
    EXPECT_EQ(p.text(11, 39, 2), "73") << p.screen_dump();
    EXPECT_EQ(p.text(13, 23, 37), "DE  QUEBEC QUEBEC 0 QUEBEC QUEBEC !!!") << p.screen_dump();
    // Two opposite corners, at row 10, column 10 and at row 14, column 68, stand for the whole
    // frame around the farewell. The 1 counts columns, not bytes.
    EXPECT_EQ(p.text(10, 10, 1), "╔");
    EXPECT_EQ(p.text(14, 68, 1), "╝");
    EXPECT_EQ(p.standard_error(), "");
    // Filled in by the comparison and printed if it fails, to tell which terminal setting was not
    // put back to its value from before the program started.
    std::string difference;
    EXPECT_TRUE(same_settings(p.settings_before(), p.settings(), difference)) << difference;
}

// The function supplies the scenario's name in place of the default running number, so a single
// entry can be picked with a filter such as *WireBeam and keeps its name when scenarios are added
// before it.
INSTANTIATE_TEST_SUITE_P(Menus, EveryEntry, ::testing::ValuesIn(scenarios()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
