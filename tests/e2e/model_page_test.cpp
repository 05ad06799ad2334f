// The model page in the real program in a terminal emulator, with the real
// nec2c: --model, the dipole at 14.2 MHz, M shows its page with the
// resonance, any key brings the design back as it was, N goes to the menu;
// Esc while nec2c runs goes back at once and leaves no directory behind;
// without --model, M rings the refusal and the screen stays as it was.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "pty_session.h"

namespace {

bool nec2c_installed() { return access("/usr/bin/nec2c", X_OK) == 0; }

// A new private folder under the system's temporary folder; empty when none
// could be made.
std::string made_folder(const std::string& name) {
    std::string pattern = (std::filesystem::temp_directory_path() / (name + ".XXXXXX")).string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

class ModelPageEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        temporary_ = made_folder("antenna-calc-e2e-model");
        ASSERT_FALSE(temporary_.empty());
    }
    void TearDown() override {
        std::filesystem::remove_all(temporary_);
        if (!slow_folder_.empty()) std::filesystem::remove_all(slow_folder_);
    }

    Launch launch(bool model) const {
        Launch launch;
        launch.environment.push_back("TMPDIR=" + temporary_);
        if (model) launch.arguments = {"--model"};
        return launch;
    }

    // From the main menu to the dipole's again-question at 14.2 MHz.
    static void design_dipole(PtySession& p) {
        ASSERT_TRUE(p.wait_for_text(5, 34, "- MAIN MENU - ")) << p.screen_dump();
        p.type("1");
        ASSERT_TRUE(p.wait_for_text(5, 34, "- MAIN MENU  3 -")) << p.screen_dump();
        p.type("1");
        ASSERT_TRUE(p.wait_for_field(18, 50)) << p.screen_dump();
        p.type("14.2\r");
        ASSERT_TRUE(p.wait_for_text(22, 29, " USE IT AGAIN  Y  OR  N ")) << p.screen_dump();
        ASSERT_TRUE(p.wait_for_quiet());
    }

    // nec2c made slow (in a folder of its own), so that its runs are surely
    // under way while the test acts.
    Launch slow_launch() {
        slow_folder_ = made_folder("antenna-calc-e2e-slow");
        EXPECT_FALSE(slow_folder_.empty());
        const std::string slow = slow_folder_ + "/nec2c";
        if (FILE* script = std::fopen(slow.c_str(), "w")) {
            std::fputs("#!/bin/sh\nsleep 20\nexec /usr/bin/nec2c \"$@\"\n", script);
            std::fclose(script);
        }
        chmod(slow.c_str(), 0755);
        Launch slow_launch = launch(true);
        slow_launch.environment.push_back("ANTENNA_CALC_NEC2C=" + slow);
        return slow_launch;
    }

    bool temporary_is_empty() const { return std::filesystem::is_empty(temporary_); }

    std::string temporary_;
    std::string slow_folder_;
};

TEST_F(ModelPageEndToEnd, MShowsTheDipolesModelAndAKeyReturnsToTheDesign) {
    if (!nec2c_installed()) GTEST_SKIP() << "nec2c is not installed (apt install nec2c)";
    PtySession p(launch(true));
    ASSERT_NO_FATAL_FAILURE(design_dipole(p));
    const std::string design = p.snapshot();
    const int bells = p.bells();
    p.type("M");
    ASSERT_TRUE(p.wait_for_text(6, 3, "Resonance: 14.4881 MHz (+2.03 %)", 60)) << p.screen_dump();
    ASSERT_TRUE(p.wait_for_quiet());
    EXPECT_EQ(p.row_text(2), "║                  -=- MODEL: Half-wave dipole: 14.2 MHz -=-                   ║");
    EXPECT_EQ(p.text(4, 3, 48), "Modelled with nec2c: free space, #14 copper wire");
    EXPECT_EQ(p.text(5, 3, 43), "Impedance at 14.2000 MHz: 69.0 - j30.3 ohms");
    EXPECT_EQ(p.text(7, 3, 35), "SWR at 14.2000 MHz on 50 ohms: 1.82");
    EXPECT_EQ(p.text(8, 3, 27), "Cut to, A-LEG: 16 ft 9.8 in");
    EXPECT_EQ(p.text(23, 22, 37), "PRESS ANY KEY TO RETURN TO THE DESIGN");
    if (const char* capture = std::getenv("MODEL_PAGE_CAPTURE")) {
        if (FILE* out = std::fopen(capture, "w")) {
            std::fputs(p.screen_dump().c_str(), out);
            std::fclose(out);
        }
    }
    // Waiting on the page costs nothing.
    const double before = p.cpu_seconds();
    p.settle(0.5);
    EXPECT_LT(p.cpu_seconds() - before, 0.03);

    p.type(" ");
    ASSERT_TRUE(p.wait_for_text(22, 29, " USE IT AGAIN  Y  OR  N ")) << p.screen_dump();
    ASSERT_TRUE(p.wait_for_quiet());
    EXPECT_EQ(p.snapshot(), design);
    EXPECT_EQ(p.bells(), bells);
    EXPECT_TRUE(temporary_is_empty());
    p.type("N");
    ASSERT_TRUE(p.wait_for_text(5, 34, "- MAIN MENU  3 -")) << p.screen_dump();
    p.type("77");
    const std::optional<Ending> ending = p.wait_for_end();
    ASSERT_TRUE(ending.has_value());
    EXPECT_TRUE(ending->exited);
    EXPECT_EQ(ending->status, 0);
}

// A beam's page gives its forward gain and front to back, and the length
// its driven element is cut to.
TEST_F(ModelPageEndToEnd, TheYagisPageGivesItsGain) {
    if (!nec2c_installed()) GTEST_SKIP() << "nec2c is not installed (apt install nec2c)";
    PtySession p(launch(true));
    ASSERT_TRUE(p.wait_for_text(5, 34, "- MAIN MENU - ")) << p.screen_dump();
    p.type("2");
    ASSERT_TRUE(p.wait_for_field(18, 52)) << p.screen_dump();
    p.type("14.2\r");
    ASSERT_TRUE(p.wait_for_text(23, 21, "DESIGN ANOTHER ANTENNA >>>>>>> Y OR N")) << p.screen_dump();
    p.type("m");
    ASSERT_TRUE(p.wait_for_text(23, 22, "PRESS ANY KEY TO RETURN TO THE DESIGN", 60)) << p.screen_dump();
    ASSERT_TRUE(p.wait_for_quiet());
    EXPECT_EQ(p.text(6, 3, 32), "Resonance: 14.2052 MHz (+0.04 %)");
    EXPECT_EQ(p.text(8, 3, 23), "Forward gain: 10.33 dBi");
    EXPECT_EQ(p.text(9, 3, 23), "Front to back: 23.60 dB");
    EXPECT_EQ(p.text(10, 3, 35), "Cut to, DIV (ft, in): 32 ft 10.4 in");
    if (const char* capture = std::getenv("MODEL_PAGE_CAPTURE")) {
        if (FILE* out = std::fopen((std::string(capture) + ".yagi").c_str(), "w")) {
            std::fputs(p.screen_dump().c_str(), out);
            std::fclose(out);
        }
    }
    p.type("xN");
    ASSERT_TRUE(p.wait_for_text(5, 34, "- MAIN MENU - ")) << p.screen_dump();
    p.type("7");
    ASSERT_TRUE(p.wait_for_end().has_value());
}

TEST_F(ModelPageEndToEnd, EscWhileNec2cRunsReturnsAtOnceAndLeavesNothingBehind) {
    if (!nec2c_installed()) GTEST_SKIP() << "nec2c is not installed (apt install nec2c)";
    PtySession p(slow_launch());
    ASSERT_NO_FATAL_FAILURE(design_dipole(p));
    const std::string design = p.snapshot();
    // Esc alone is told from a key's escape sequence after a short pause.
    p.type("M");
    ASSERT_TRUE(p.wait_for_text(11, 23, "MODELLING THE DESIGN WITH NEC2C ...", 10)) << p.screen_dump();
    ASSERT_TRUE(p.wait_for_quiet());
    // Waiting for nec2c costs nothing; a resize and Ctrl-L redraw the page.
    const double before = p.cpu_seconds();
    p.settle(0.5);
    EXPECT_LT(p.cpu_seconds() - before, 0.03);
    p.resize(30, 100);
    p.resize(25, 80);
    p.write_to_terminal("\x1b[2J");
    p.type("\x0c");
    ASSERT_TRUE(p.wait_for_text(11, 23, "MODELLING THE DESIGN WITH NEC2C ...")) << p.screen_dump();
    ASSERT_TRUE(p.wait_for_text(13, 35, "ESC CANCELS")) << p.screen_dump();
    p.type("\x1b");
    ASSERT_TRUE(p.wait_for_text(22, 29, " USE IT AGAIN  Y  OR  N ", 2)) << p.screen_dump();
    ASSERT_TRUE(p.wait_for_quiet());
    EXPECT_EQ(p.snapshot(), design);
    EXPECT_TRUE(p.wait_until([&] { return temporary_is_empty(); }, 2));
    p.type("N77");
    const std::optional<Ending> ending = p.wait_for_end();
    ASSERT_TRUE(ending.has_value());
    EXPECT_EQ(ending->status, 0);
}

// An ending signal while nec2c runs stops the runs, removes their
// directory and ends the program as it always ends by that signal.
TEST_F(ModelPageEndToEnd, SigtermWhileNec2cRunsLeavesNothingBehind) {
    if (!nec2c_installed()) GTEST_SKIP() << "nec2c is not installed (apt install nec2c)";
    PtySession p(slow_launch());
    ASSERT_NO_FATAL_FAILURE(design_dipole(p));
    p.type("M");
    ASSERT_TRUE(p.wait_for_text(11, 23, "MODELLING THE DESIGN WITH NEC2C ...", 10)) << p.screen_dump();
    p.send_signal(SIGTERM);
    const std::optional<Ending> ending = p.wait_for_end();
    ASSERT_TRUE(ending.has_value());
    EXPECT_TRUE(ending->exited);
    EXPECT_EQ(ending->status, 128 + SIGTERM);
    EXPECT_TRUE(temporary_is_empty());
}

TEST_F(ModelPageEndToEnd, WithoutModelMIsRefusedAndTheScreenStays) {
    PtySession p(launch(false));
    ASSERT_NO_FATAL_FAILURE(design_dipole(p));
    const std::string design = p.snapshot();
    const int bells = p.bells();
    p.type("M");
    EXPECT_TRUE(p.wait_until([&] { return p.bells() >= bells + 2; })) << p.bells();
    p.settle(0.25);
    EXPECT_EQ(p.bells(), bells + 2);
    EXPECT_EQ(p.snapshot(), design);
    p.type("N77");
    const std::optional<Ending> ending = p.wait_for_end();
    ASSERT_TRUE(ending.has_value());
    EXPECT_EQ(ending->status, 0);
}

}  // namespace
