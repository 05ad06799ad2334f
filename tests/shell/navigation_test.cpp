// The three menus, the moves between them and the exit screen.
#include <gtest/gtest.h>

#include "shell/menus.h"
#include "support/console_fixture.h"

namespace {

// Runs the whole program on scripted keys and then reads the screen, the tones and the variables
// it leaves. Keys are queued before start(), which comes back with script_ended when they run out
// or exit_screen when the user leaves, so the screen checked is the one the last key led to. Tests
// that need several independent runs build their own backend, console and variables instead of
// using the fixture's.
class NavigationTest : public ConsoleTest {
protected:
    Outcome start() {
        return run([&] { run_program(variables); });
    }
    // The heading on row 5 tells the menus apart.
    std::string heading() { return text(5, 34, 14); }

    ProgramVariables variables;
};

// 43 characters, the width read from the screen, counting the double spaces.
const char* const kTitleLine = "BY: ZORVEN - QQ0QQ -  7/27/92  VERSION 2.15";

TEST_F(NavigationTest, StartsAtTheMainMenu) {
    EXPECT_EQ(start(), Outcome::script_ended);
    EXPECT_EQ(text(3, 10, 43), kTitleLine);
    expect_text(5, 34, "- MAIN MENU - ");
    const char* const entries[] = {
        "1.)  WIRE ANTENNAS ",      "2.)  YAGHI BEAM ANTENNA", "3.)  CUBICAL QUAD ANTENNA",
        "4.)  1/4 or 5/8 VERTICAL ", "5.)  REDUCED SIZE DIPOLE", "6.)  -=- NEXT MENU -=-",
        "7.)  -=- EXIT TO DOS -=-",
    };
    // Entries stand on every second row, from 8 to 20. The width comes from the entry itself, so
    // its trailing blanks are compared as well.
    for (int i = 0; i < 7; ++i) {
        const std::string entry = entries[i];
        EXPECT_EQ(text(8 + 2 * i, 28, static_cast<int>(entry.size())), entry);
    }
    expect_text(22, 30, " [ ENTER ] CHOICE ->  ");
    EXPECT_EQ(code(4, 4), 201);
    EXPECT_EQ(code(6, 20), 201);
    EXPECT_EQ(foreground(8, 28), 7);
    EXPECT_EQ(background(8, 28), 0);
}

TEST_F(NavigationTest, WireMenuEntries) {
    backend.type("1");
    start();
    expect_text(5, 34, "- MAIN MENU  3 -");
    expect_text(8, 28, "1.) DIPOLE ANTENNA");
    expect_text(14, 28, "4.) QUAD OR DELTA LOOP ANTENNA");
    expect_text(18, 28, "6.) FUTURE EXPANSION");
    expect_text(20, 28, "7.) RETURN TO MAIN MENU");
}

TEST_F(NavigationTest, ToolsMenuEntries) {
    backend.type("6");
    start();
    expect_text(5, 34, "- MAIN MENU  2 -");
    expect_text(8, 28, "1.) 1/4 WAVE COAX TRANSFORMER");
    expect_text(10, 28, "2.) `Q' MATCH Z TRANSFORMER ");
    expect_text(12, 28, "3.) LADDER LINE OR COAX `Z'");
    expect_text(18, 28, "6.) RF-OUTPUT");
}

TEST_F(NavigationTest, MovesBetweenMenus) {
    struct Case {
        const char* keys;
        const char* heading;
    };
    // Keys that lead nowhere are mixed in: in "16676" the 1 opens the wire menu, the first 6 does
    // nothing there, 7 goes back, and the last 6 opens the second menu. The 9 is no entry at all.
    const Case cases[] = {
        {"1", "- MAIN MENU  3 -"},   {"17", "- MAIN MENU - "},  {"16", "- MAIN MENU  3 -"},
        {"6", "- MAIN MENU  2 -"},   {"67", "- MAIN MENU - "},  {"1767", "- MAIN MENU - "},
        {"16676", "- MAIN MENU  2 -"}, {"9", "- MAIN MENU - "},
    };
    for (const Case& c : cases) {
        // New for each case, so a heading left by the case before cannot pass for this one's. The
        // console is made before run_program(), which is handed only the variables.
        ScriptedBackend fresh;
        Console console_for_case(fresh);
        fresh.type(c.keys);
        ProgramVariables v;
        try {
            run_program(v);
        } catch (const ProgramEnd& end) {
            EXPECT_EQ(end.reason, ProgramEnd::Reason::script_ended) << c.keys;
        }
        // The headings are 14 or 16 characters long, so 16 are read and cut to the length
        // expected.
        EXPECT_EQ(console_for_case.screen().text_at(5, 34, 16).substr(0, std::string(c.heading).size()),
                  c.heading)
            << c.keys;
    }
}

TEST_F(NavigationTest, WrongKeysOnAMenuOnlySoundTheWrongKeyPattern) {
    backend.type("1");
    start();
    // The reference screen: the wire menu after the 1 alone, with no wrong key pressed.
    const std::string wire_menu = dump();
    backend.clear_tones();

    ScriptedBackend fresh;
    Console console_with_wrong_keys(fresh);
    // The 1 opens the wire menu silently; x and 8 are both wrong there, and each sounds 300 then
    // 500, which makes the four tones below.
    fresh.type("1x8");
    ProgramVariables v;
    EXPECT_THROW(run_program(v), ProgramEnd);
    EXPECT_EQ(screen_dump(console_with_wrong_keys.screen()), wire_menu);
    std::vector<int> frequencies;
    for (const RecordedTone& tone : fresh.tones()) frequencies.push_back(tone.frequency_hz);
    EXPECT_EQ(frequencies, (std::vector<int>{300, 500, 300, 500}));
}

TEST_F(NavigationTest, ExtendedKeyOnAMenuIsAWrongKey) {
    // One press must sound the pattern once; an extended key taken as two keys would sound it
    // twice.
    backend.press(extended_key(72));
    start();
    EXPECT_EQ(heading(), "- MAIN MENU - ");
    EXPECT_EQ(tone_frequencies(), (std::vector<int>{300, 500}));
}

TEST_F(NavigationTest, SevenOnTheMainMenuShowsTheExitScreenAndEnds) {
    // The first three keys go to the wire menu, do nothing there and return; the 7 queued next is
    // then pressed on the main menu.
    backend.type("167");
    backend.type("7");
    EXPECT_EQ(start(), Outcome::exit_screen);
    expect_text(11, 39, "73");
    expect_text(13, 23, "DE  QUEBEC QUEBEC 0 QUEBEC QUEBEC !!!");
    // Five nested frames; the innermost spans rows 10-14, columns 10-68.
    const int corners[][4] = {{2, 78, 2, 22}, {4, 76, 4, 20}, {6, 72, 6, 18}, {8, 70, 8, 16}, {10, 68, 10, 14}};
    for (const auto& box : corners) {
        EXPECT_EQ(code(box[2], box[0]), 201);
        EXPECT_EQ(code(box[2], box[1]), 187);
        EXPECT_EQ(code(box[3], box[0]), 200);
        EXPECT_EQ(code(box[3], box[1]), 188);
    }
    EXPECT_EQ(row(8).find("MAIN MENU"), std::string::npos) << "the menu was cleared";
}

TEST_F(NavigationTest, DesignerReturnsToItsOwnMenuAndLeavesItsFrequency) {
    backend.type("12");      // WireMenu, double zepp
    backend.type("14.2\r");  // its frequency
    backend.type("N");       // no second design
    EXPECT_EQ(start(), Outcome::script_ended);
    expect_text(5, 34, "- MAIN MENU  3 -");
    // The f matters: 14.2 has no exact binary form, so the float and the double nearest to it
    // differ.
    EXPECT_EQ(variables.design_frequency, 14.2f);
}

// Nothing is run here: these are the values a test's variables hold before start().
TEST_F(NavigationTest, ProgramWideVariablesStartAtZero) {
    EXPECT_EQ(variables.design_frequency, 0.0f);
    EXPECT_EQ(variables.design_spacing, 0.0f);
    EXPECT_EQ(variables.coax_name, "");
    EXPECT_EQ(variables.velocity_factor, 0.0f);
}

}  // namespace
