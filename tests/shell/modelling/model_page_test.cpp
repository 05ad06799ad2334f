// The model page in the full-screen program, on the scripted backend with
// the fake engine: M at a design's again-question shows the page of the
// design just shown (one design of each family), any key brings back the
// design's screen exactly as it was with its question, Esc cancels the
// runs, a missing nec2c is said in one line, a design's model is not run
// twice, and without the pages (no --model) or at a tool M is refused as
// any other key is.
#include <gtest/gtest.h>

#include <poll.h>

#include <atomic>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "nec/fake_engine.h"
#include "shell/menus.h"
#include "shell/modelling/model_page.h"
#include "support/console_fixture.h"

namespace {

// A wire that resonates 2 % above the frequency its first deck is swept
// around, moving inversely with its length, as a dipole's does.
FakeEngine::ImpedanceOf resonant_wire(double resistance_ohm) {
    auto first = std::make_shared<std::optional<std::pair<double, double>>>();
    return [first, resistance_ohm](const FakeDeck& deck, double mhz) {
        if (!*first) {
            const std::vector<double> swept = deck.frequencies_mhz();
            *first = std::pair{deck.wire_length_m(), (swept.front() + swept.back()) / 2};
        }
        const double resonance = 1.02 * (*first)->second * (*first)->first / deck.wire_length_m();
        return std::complex<double>(resistance_ohm, 600 * (mhz / resonance - resonance / mhz));
    };
}

// A beam's pattern: 10 dBi forward, 20 dB less behind.
double beam_dbi(const FakeDeck&, double, double, double azimuth_deg) {
    return 0 + 10 * std::cos(azimuth_deg * M_PI / 180);
}

// The settings the program models with when no option is given.
ModelSettings default_settings() {
    std::string error;
    const ModelSettings settings = read_model_settings(ModelOptionTexts{}, error);
    EXPECT_EQ(error, "");
    return settings;
}

// An engine that runs nothing until its runs are cancelled.
class WaitingEngine final : public NecEngine {
public:
    WaitingEngine(int cancel_fd, std::atomic<bool>& cancelled) : cancel_fd_(cancel_fd), cancelled_(cancelled) {}
    unsigned runs_at_once() const override { return 1; }
    std::vector<NecRun> run(const std::vector<std::string>&) override {
        pollfd cancel{cancel_fd_, POLLIN, 0};
        poll(&cancel, 1, 30'000);
        cancelled_ = true;
        throw std::runtime_error("cancelled");
    }

private:
    int cancel_fd_;
    std::atomic<bool>& cancelled_;
};

class ModelPageTest : public ConsoleTest {
protected:
    void TearDown() override { close_model_pages(); }

    // The pages, modelled through fake engines; counts the engines made.
    void open_pages() {
        ModelPageSetup setup;
    setup.settings = default_settings();
        setup.engine = [this](int) -> std::unique_ptr<NecEngine> {
            ++engines_made;
            auto engine = std::make_unique<FakeEngine>(resonant_wire(50));
            engine->gain = beam_dbi;
            return engine;
        };
        open_model_pages(std::move(setup));
    }

    Outcome start() {
        return run([&] { run_program(variables); });
    }

    // Types the keys up to the design's again-question and M, waits for
    // the model, and leaves the page shown.
    void to_page(const std::string& keys) {
        backend.type(keys);
        backend.type("M");
        backend.await_wake();
    }

    ProgramVariables variables;
    int engines_made = 0;
};

// Every cell of a screen, text and colours.
std::vector<Cell> cells_of(const TextScreen& screen) {
    std::vector<Cell> cells;
    for (int row = 1; row <= TextScreen::rows; ++row) {
        for (int column = 1; column <= TextScreen::columns; ++column) cells.push_back(screen.cell(row, column));
    }
    return cells;
}

// A whole run of the program from the main menu on a backend of its own:
// the screen and the tones it left when its script ran out.
struct ProgramRun {
    TextScreen screen;
    std::vector<int> tones;
};

ProgramRun run_script(const std::function<void(ScriptedBackend&)>& script) {
    ScriptedBackend keys;
    Console console(keys);
    script(keys);
    ProgramVariables variables;
    try {
        run_program(variables);
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.reason, ProgramEnd::Reason::script_ended);
    }
    ProgramRun run{console.screen(), {}};
    for (const RecordedTone& tone : keys.tones()) run.tones.push_back(tone.frequency_hz);
    return run;
}

struct Family {
    const char* name;
    std::string keys;  // from the main menu to the again-question
    std::string title;
    std::vector<std::string> lines;  // the rows from row 4 that start with these
};

class ModelPageFamilies : public ModelPageTest, public ::testing::WithParamInterface<Family> {};

TEST_P(ModelPageFamilies, ShowsTheDesignsFiguresAndReturnsToItsQuestion) {
    const Family& family = GetParam();
    open_pages();
    to_page(family.keys);
    EXPECT_EQ(start(), Outcome::script_ended);
    EXPECT_EQ(code(1, 1), code_of(Glyph::double_top_left));
    EXPECT_EQ(code(24, 80), code_of(Glyph::double_bottom_right));
    const std::string title = "MODEL: " + family.title;
    const std::size_t title_at = row(2).find(title);
    ASSERT_NE(title_at, std::string::npos) << dump();
    // Centred, in white.
    const int left = static_cast<int>(title_at);
    const int right = 80 - left - static_cast<int>(title.size());
    EXPECT_LE(std::abs(left - right), 1) << row(2);
    EXPECT_EQ(foreground(2, static_cast<int>(title_at) + 1), code_of(Colour::white));

    expect_text(4, 3, "Modelled with nec2c: free space, ");
    for (std::size_t line = 0; line < family.lines.size(); ++line) {
        expect_text(5 + static_cast<int>(line), 3, family.lines[line]);
    }
    expect_text(23, 22, "PRESS ANY KEY TO RETURN TO THE DESIGN");
    EXPECT_FALSE(screen().cursor_visible());
    EXPECT_EQ(screen().scroll_count(), 0U);
}

TEST_P(ModelPageFamilies, AnyKeyBringsBackTheDesignScreenUnchanged) {
    const Family& family = GetParam();
    open_pages();
    const ProgramRun design = run_script([&](ScriptedBackend& keys) { keys.type(family.keys); });
    const ProgramRun back = run_script([&](ScriptedBackend& keys) {
        keys.type(family.keys + "M");
        keys.await_wake();
        keys.type("x");
    });
    EXPECT_EQ(engines_made, 1);
    EXPECT_EQ(cells_of(back.screen), cells_of(design.screen)) << screen_dump(back.screen);
    EXPECT_EQ(back.screen.cursor_row(), design.screen.cursor_row());
    EXPECT_EQ(back.screen.cursor_column(), design.screen.cursor_column());
    EXPECT_EQ(back.screen.cursor_visible(), design.screen.cursor_visible());
    EXPECT_EQ(back.tones, design.tones);
    // The question still waits: N leaves the designer for its menu.
    const ProgramRun left = run_script([&](ScriptedBackend& keys) {
        keys.type(family.keys + "M");
        keys.await_wake();
        keys.type("xN");
    });
    EXPECT_NE(screen_dump(left.screen).find("MAIN MENU"), std::string::npos) << screen_dump(left.screen);
    EXPECT_EQ(left.tones, design.tones);
}

const Family kFamilies[] = {
    {"Dipole", "1114.2\r", "Half-wave dipole: 14.2 MHz",
     {"Impedance at 14.2000 MHz: 50.0 - j23.8 ohms", "Resonance: 14.4840 MHz (+2.00 %)",
      "SWR at 14.2000 MHz on 50 ohms: 1.60", "Cut to, A-LEG: 16 ft 9.7 in", "Cut to, B-LEG: 16 ft 9.7 in",
      "Cut to, TOTAL LENGTH: 33 ft 7.4 in"}},
    {"Yagi", "214.2\r", "Five-element Yagi: 14.2 MHz",
     {"Impedance at 14.2000 MHz: 50.0 - j23.8 ohms", "Resonance: 14.4840 MHz (+2.00 %)",
      "SWR at 14.2000 MHz on 50 ohms: 1.60", "Forward gain: 10.00 dBi", "Front to back: 20.00 dB",
      "Cut to, DIV (ft, in): "}},
    {"QuarterWaveVertical", "4Y1\r7.1\r", "Quarter-wave vertical: 7.1 MHz",
     {"Impedance at 7.1000 MHz: 50.0 - j23.8 ohms", "Resonance: 7.2420 MHz (+2.00 %)",
      "SWR at 7.1000 MHz on 50 ohms: 1.60", "Cut to, LENGTH OF RADIAL: 34 ft 7.6 in",
      "SWR under 2: 7.0318 to 7.4585 MHz, 426.7 kHz", "note: the radials, 16 ft 5.7 in, are shorter"}},
    {"ReducedDipole", "5Y7.1\r3\r1\r1\r", "Reduced-size dipole: 7.1 MHz, 70%, 1.5 in coil, 4 turns per inch",
     {"Impedance at 7.1000 MHz: 50.0 - j23.8 ohms", "Coils: 8.97 uH designed, 9.78 uH as wound (modelled), Q 200",
      "each", "Efficiency: 90.0 %", "Resonance: 7.2420 MHz (+2.00 %)"}},
};

INSTANTIATE_TEST_SUITE_P(Families, ModelPageFamilies, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return info.param.name; });

// Every other designer hands its question the design it showed: the page
// is the model of that design, named by the command line's title.
TEST_F(ModelPageTest, EveryDesignerOpensThePageOfTheDesignItShowed) {
    struct Case {
        std::string keys;
        std::string title;
    };
    const Case cases[] = {
        {"1230\r", "Double zepp: 30 MHz"},
        {"131.8\r", "Extended double zepp: 1.8 MHz"},
        {"1414.2\r1\r", "Quad or delta loop: delta, 14.2 MHz"},
        {"141\r2\r", "Quad or delta loop: quad, 1 MHz"},
        {"153\r", "HF wire beam: 3 MHz"},
        {"314.2\r.15\r", "Two-element cubical quad: 14.2 MHz, 0.15 wavelength"},
        // The five-eighths wave's question after its design offers the coil.
        {"4Y2\r14.2\r", "Five-eighths-wave vertical: 14.2 MHz"},
    };
    open_pages();
    for (const Case& c : cases) {
        const ProgramRun page = run_script([&](ScriptedBackend& keys) {
            keys.type(c.keys + "M");
            keys.await_wake();
        });
        const std::string title = screen_dump(page.screen);
        EXPECT_NE(title.find("MODEL: " + c.title), std::string::npos) << c.keys << "\n" << title;
        EXPECT_NE(title.find("Impedance at "), std::string::npos) << c.keys << "\n" << title;
    }
}

TEST_F(ModelPageTest, OpenedTwiceForOneDesignItIsModelledOnce) {
    open_pages();
    to_page("1114.2\r");
    backend.type("x");
    backend.type("m");
    EXPECT_EQ(start(), Outcome::script_ended);
    EXPECT_EQ(engines_made, 1);
    expect_text(5, 3, "Impedance at 14.2000 MHz:");
}

TEST_F(ModelPageTest, ANewDesignIsModelledAgain) {
    open_pages();
    to_page("1114.2\r");
    backend.type("xY7.1\rM");
    backend.await_wake();
    EXPECT_EQ(start(), Outcome::script_ended);
    EXPECT_EQ(engines_made, 2);
    expect_text(5, 3, "Impedance at 7.1000 MHz:");
}

TEST_F(ModelPageTest, WhileItRunsThePageSaysSoAndEscCancelsAtOnce) {
    std::atomic<bool> cancelled{false};
    int engines = 0;
    ModelPageSetup setup;
    setup.settings = default_settings();
    setup.engine = [&](int cancel_fd) -> std::unique_ptr<NecEngine> {
        ++engines;
        return std::make_unique<WaitingEngine>(cancel_fd, cancelled);
    };
    open_model_pages(std::move(setup));
    backend.type("1114.2\rM");
    EXPECT_EQ(start(), Outcome::script_ended);
    expect_text(11, 23, "MODELLING THE DESIGN WITH NEC2C ...");
    expect_text(13, 35, "ESC CANCELS");
    EXPECT_EQ(engines, 1);

    // Another key is refused; Esc stops the runs and goes back to the
    // design as it was; a cancelled model is not kept, so M runs it again.
    const ProgramRun design = run_script([&](ScriptedBackend& keys) { keys.type("1114.2\r"); });
    const ProgramRun back = run_script([&](ScriptedBackend& keys) {
        keys.type("1114.2\rMq");
        keys.press("\x1b");
    });
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(cells_of(back.screen), cells_of(design.screen)) << screen_dump(back.screen);
    std::vector<int> tones = design.tones;
    tones.insert(tones.end(), kWrongKeyTones.begin(), kWrongKeyTones.end());
    EXPECT_EQ(back.tones, tones);
    cancelled = false;
    engines = 0;
    run_script([&](ScriptedBackend& keys) {
        keys.type("1114.2\rM");
        keys.press("\x1b");
        keys.type("M");
        keys.press("\x1b");
    });
    EXPECT_EQ(engines, 2);
}

TEST_F(ModelPageTest, WithoutNec2cThePageSaysSoInOneLine) {
    ModelPageSetup setup;
    setup.settings = default_settings();
    setup.nec2c_missing = true;
    setup.engine = [](int) -> std::unique_ptr<NecEngine> { throw std::logic_error("no engine without nec2c"); };
    open_model_pages(std::move(setup));
    backend.type("214.2\rM");
    EXPECT_EQ(start(), Outcome::script_ended);
    expect_text(11, 20, "NEC2C IS NOT INSTALLED: apt install nec2c");
    EXPECT_EQ(trimmed_text(12, 2, 78), "");
    expect_text(23, 22, "PRESS ANY KEY TO RETURN TO THE DESIGN");
    const ProgramRun back = run_script([&](ScriptedBackend& keys) { keys.type("214.2\rM "); });
    EXPECT_EQ(back.screen.text_at(23, 21, 37), "DESIGN ANOTHER ANTENNA >>>>>>> Y OR N");
}

TEST_F(ModelPageTest, AFailedRunIsSaidOnThePage) {
    ModelPageSetup setup;
    setup.settings = default_settings();
    setup.engine = [](int) -> std::unique_ptr<NecEngine> {
        auto engine = std::make_unique<FakeEngine>(resonant_wire(50));
        engine->failing_run = 0;
        engine->failure = "nec2c stopped with status 1";
        return engine;
    };
    open_model_pages(std::move(setup));
    to_page("1114.2\r");
    EXPECT_EQ(start(), Outcome::script_ended);
    EXPECT_NE(row(11).find("nec2c stopped with status 1"), std::string::npos) << dump();
}

// Without the pages (no --model) M is refused with the wrong-key tones and
// the screen stays as it is; with them, a tool's question refuses M too.
TEST_F(ModelPageTest, MIsRefusedWithoutThePagesAndAtTheTools) {
    struct Case {
        const char* keys;
        bool pages;
    };
    for (const Case& c : {Case{"1114.2\r", false}, Case{"214.2\r", false}, Case{"6237.5\r75\r", true},
                          Case{"6237.5\r75\r", false}}) {
        if (c.pages) open_pages();
        const ProgramRun before = run_script([&](ScriptedBackend& keys) { keys.type(c.keys); });
        const ProgramRun refused = run_script([&](ScriptedBackend& keys) { keys.type(std::string(c.keys) + "Mm"); });
        std::vector<int> tones = before.tones;
        for (int time = 0; time < 2; ++time) tones.insert(tones.end(), kWrongKeyTones.begin(), kWrongKeyTones.end());
        EXPECT_EQ(refused.tones, tones) << c.keys;
        EXPECT_EQ(cells_of(refused.screen), cells_of(before.screen)) << c.keys;
        EXPECT_EQ(engines_made, 0) << c.keys;
        close_model_pages();
    }
}

}  // namespace
