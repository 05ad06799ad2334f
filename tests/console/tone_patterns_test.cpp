// Every tone pattern as the widgets play it, on the fake clock: its tones in
// order with their lengths, each starting exactly when the one before ends,
// the widget waiting for its next key while the last tone still sounds, and
// a pattern asked for during another one following it without overlap.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/console_fixture.h"
#include "widgets/field_editor.h"
#include "widgets/menu.h"
#include "widgets/yes_no.h"

namespace {

constexpr double kTick = 1.0 / 18.2;

// A tone as expected: its start in ticks after the first tone of the case.
struct ExpectedTone {
    int frequency_hz;
    float ticks;
    double start_ticks;
};

class TonePatternsTest : public ConsoleTest {
protected:
    void expect_tones(const std::vector<ExpectedTone>& expected, const std::string& what) {
        const auto& tones = backend.tones();
        ASSERT_EQ(tones.size(), expected.size()) << what;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(tones[i].frequency_hz, expected[i].frequency_hz) << what << ", tone " << i;
            EXPECT_EQ(tones[i].ticks, expected[i].ticks) << what << ", tone " << i;
            EXPECT_NEAR(tones[i].start - tones[0].start, expected[i].start_ticks * kTick, 1e-9)
                << what << ", tone " << i;
        }
    }
};

void show_menu() {
    run_menu("TITLE", "HEADING", {"one", "two", "three", "four", "five", "six", "seven"});
}
void ask_again() { ask_yes_no(" USE IT AGAIN  Y  OR  N ", 20, 10); }
void read_field() { edit_field({10, 20, 5, 46, 57, " BAD ", {12, 30}}); }
void read_one_character_field() { edit_field({10, 20, 1, 46, 57, " BAD ", {12, 30}}); }

struct PatternCase {
    const char* what;
    std::function<void()> screen;
    const char* keys;  // one per wait; the last one sets off the pattern
    std::vector<ExpectedTone> tones;
};

TEST_F(TonePatternsTest, EachPatternInOrderBackToBackWhileTheWidgetGoesOn) {
    const PatternCase cases[] = {
        {"wrong menu key", show_menu, "8", {{300, 3, 0}, {500, 2, 3}}},
        {"wrong yes/no key", ask_again, "x", {{300, 3, 0}, {500, 2, 3}}},
        {"Backspace in an empty field", read_field, "\b", {{400, 3, 0}}},
        {"character into a full field", read_one_character_field, "12", {{600, 4, 0}}},
        {"refused character", read_field, "1a", {{200, 4, 0}, {400, 3, 4}, {600, 2, 7}}},
    };
    for (const PatternCase& c : cases) {
        backend.clear_tones();
        backend.type(c.keys);
        EXPECT_EQ(run(c.screen), Outcome::script_ended) << c.what;
        expect_tones(c.tones, c.what);
        // The widget was already waiting for its next key when the last
        // tone had only just started.
        ASSERT_FALSE(backend.tones().empty());
        EXPECT_DOUBLE_EQ(backend.now(), backend.tones().back().start) << c.what;
    }
}

TEST_F(TonePatternsTest, APatternAskedForDuringAnotherStartsExactlyWhenThatOneEnds) {
    // The user presses the second key one tick after the first pattern's
    // last tone started: the new pattern waits out that tone, and no more.
    struct Case {
        const char* what;
        std::function<void()> screen;
        const char* keys;
        std::vector<ExpectedTone> tones;
    };
    const Case cases[] = {
        {"two wrong menu keys", show_menu, "89", {{300, 3, 0}, {500, 2, 3}, {300, 3, 5}, {500, 2, 8}}},
        {"two refused characters",
         read_field,
         "ab",
         {{200, 4, 0}, {400, 3, 4}, {600, 2, 7}, {200, 4, 9}, {400, 3, 13}, {600, 2, 16}}},
    };
    backend.think_time = kTick;
    for (const Case& c : cases) {
        backend.clear_tones();
        backend.type(c.keys);
        run(c.screen);
        expect_tones(c.tones, c.what);
        // The second key came at 1 tick after the last tone of the first
        // pattern began, and that tone had 1 more tick to go.
        const double first_pattern_last_start = backend.tones()[c.tones.size() / 2 - 1].start;
        EXPECT_NEAR(backend.tones()[c.tones.size() / 2].start - first_pattern_last_start, 2 * kTick, 1e-9)
            << c.what;
    }
}

}  // namespace
