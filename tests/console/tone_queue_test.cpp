// Tones sound back to back: a tone waits only for the previous one to end,
// and the program runs on during the last tone.
#include <gtest/gtest.h>

#include <vector>

#include "console/tone_patterns.h"
#include "support/console_fixture.h"

namespace {

using ToneQueueTest = ConsoleTest;

constexpr double kTick = 1.0 / kTicksPerSecond;

TEST_F(ToneQueueTest, ThreeTonesPlayBackToBackAndTheProgramRunsOnDuringTheLast) {
    play_tone(200, 4);
    play_tone(400, 3);
    play_tone(600, 2);
    const auto& tones = backend.tones();
    ASSERT_EQ(tones.size(), 3U);
    EXPECT_EQ(tones[0], (RecordedTone{200, 4, 0}));
    EXPECT_EQ(tones[1].frequency_hz, 400);
    EXPECT_DOUBLE_EQ(tones[1].start, 4 * kTick);
    EXPECT_DOUBLE_EQ(tones[2].start, 7 * kTick);
    // play_tone returned as soon as the third tone started.
    EXPECT_DOUBLE_EQ(backend.now(), 7 * kTick);
}

TEST_F(ToneQueueTest, ATonesStartsAtOnceWhenThePreviousHasEnded) {
    play_tone(600, 4);
    backend.type("k");
    wait_key();  // the user takes a second to press a key
    play_tone(400, 3);
    ASSERT_EQ(backend.tones().size(), 2U);
    EXPECT_DOUBLE_EQ(backend.tones()[1].start, backend.think_time);
}

// Each named pattern: its notes, back to back from the first.
struct PatternCase {
    TonePattern pattern;
    std::vector<RecordedTone> tones;
};

class TonePatterns : public ToneQueueTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(TonePatterns, PlayTheirNotesBackToBack) {
    play_pattern(GetParam().pattern);
    const std::vector<RecordedTone>& played = backend.tones();
    const std::vector<RecordedTone>& expected = GetParam().tones;
    ASSERT_EQ(played.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(played[i].frequency_hz, expected[i].frequency_hz) << "tone " << i;
        EXPECT_EQ(played[i].ticks, expected[i].ticks) << "tone " << i;
        EXPECT_DOUBLE_EQ(played[i].start, expected[i].start) << "tone " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Named, TonePatterns,
    ::testing::Values(
        PatternCase{TonePattern::wrong_key, {{300, 3, 0}, {500, 2, 3 * kTick}}},
        PatternCase{TonePattern::refused_character,
                    {{200, 4, 0}, {400, 3, 4 * kTick}, {600, 2, 7 * kTick}}},
        PatternCase{TonePattern::full_field, {{600, 4, 0}}},
        PatternCase{TonePattern::backspace_on_empty, {{400, 3, 0}}}));

TEST_F(ToneQueueTest, PollKeyNeverWaits) {
    EXPECT_EQ(poll_key(), "");
    EXPECT_EQ(backend.waits(), 0);
    backend.type_ahead_key(extended_key(72));
    const std::string key = poll_key();
    ASSERT_EQ(key.size(), 2U);
    EXPECT_EQ(key[0], '\0');
    EXPECT_EQ(key[1], 72);
    EXPECT_EQ(poll_key(), "");
}

}  // namespace
