// Tones laid end to end on the sample clock: exact lengths without rounding
// piling up, tones that follow at once join the run, later ones start anew.
#include <gtest/gtest.h>

#include <cstdint>

#include "console/sound/tone_train.h"

namespace {

constexpr double kTick = 1.0 / 18.2;
constexpr double kWindow = 0.040;

class ToneTrainTest : public ::testing::Test {
protected:
    ToneTrain train{48000, kWindow};
};

TEST_F(ToneTrainTest, RefusedCharacterPatternLastsExactlyNineTicks) {
    // Ends at frames round(4, 7 and 9 ticks x 48000 / 18.2): 10549, 18462, 23736.
    const TrainedTone first = train.add(200, 4, 100.0);
    const TrainedTone second = train.add(400, 3, 100.0 + 4 * kTick);
    const TrainedTone third = train.add(600, 2, 100.0 + 7 * kTick);
    EXPECT_EQ(first, (TrainedTone{200, 10549, true}));
    EXPECT_EQ(second, (TrainedTone{400, 7913, false}));
    EXPECT_EQ(third, (TrainedTone{600, 5274, false}));
    EXPECT_DOUBLE_EQ(train.run_end(), 100.0 + 9 * kTick);
}

TEST_F(ToneTrainTest, ManyTonesInARunDoNotPileUpRounding) {
    // 3 ticks are 7912.09 frames; a thousand of them end at frame
    // round(3000 x 48000 / 18.2) = 7912088, not at 1000 x 7912.
    std::int64_t frames = 0;
    for (int tone = 0; tone < 1000; ++tone) {
        const TrainedTone trained = train.add(300, 3, 5.0 + tone * 3 * kTick);
        ASSERT_FALSE(tone > 0 && trained.starts_run) << tone;
        ASSERT_TRUE(trained.frames == 7912 || trained.frames == 7913) << tone;
        frames += trained.frames;
    }
    EXPECT_EQ(frames, 7912088);
}

TEST_F(ToneTrainTest, WhetherAToneJoinsTheRunDependsOnWhenItComes) {
    struct Case {
        const char* when;
        double after_end;  // seconds after the first tone's end
        bool starts_run;
    };
    const Case cases[] = {
        {"while the first still sounds", -2 * kTick, false},
        {"at its end", 0, false},
        {"late by less than the window", kWindow - 0.001, false},
        {"late by more than the window", kWindow + 0.001, true},
        {"long after", 10.0, true},
    };
    for (const Case& c : cases) {
        ToneTrain fresh(48000, kWindow);
        EXPECT_TRUE(fresh.add(600, 4, 1.0).starts_run);
        const TrainedTone next = fresh.add(400, 3, 1.0 + 4 * kTick + c.after_end);
        EXPECT_EQ(next.starts_run, c.starts_run) << c.when;
        // Joined, it ends at frame round(7 ticks) = 18462 of the run;
        // anew, it has the 3 ticks of a run of its own.
        EXPECT_EQ(next.frames, c.starts_run ? 7912 : 18462 - 10549) << c.when;
    }
}

TEST_F(ToneTrainTest, LengthsThatAreNotPositiveGiveNoSamples) {
    EXPECT_EQ(train.add(400, 0, 1.0).frames, 0);
    EXPECT_EQ(train.add(400, -3, 1.0).frames, 0);
    EXPECT_EQ(train.add(400, 2, 1.0).frames, 5275);  // round(2 x 48000 / 18.2)
}

}  // namespace
