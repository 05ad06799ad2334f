// The square-wave generator: exact frequency at any sample rate, halves of
// equal length, no drift across fills or seconds, silence where no square
// wave can be drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "console/sound/square_wave.h"

namespace {

constexpr std::int16_t kAmplitude = 1000;

std::vector<std::int16_t> samples_of(SquareWave& wave, std::size_t count) {
    std::vector<std::int16_t> samples(count);
    wave.fill(samples);
    return samples;
}

struct Rate {
    int sample_rate;
    int frequency_hz;
};

// Periods of a whole number of samples and of fractions (44100 / 600 is
// 73.5 samples, 8000 / 600 is 13.33...).
const Rate kRates[] = {{48000, 200}, {48000, 300}, {48000, 400}, {48000, 500}, {48000, 600},
                       {44100, 200}, {44100, 300}, {44100, 400}, {44100, 500}, {44100, 600},
                       {8000, 600},  {22050, 440}};

TEST(SquareWaveTest, OneSecondHoldsExactlyTheFrequencysCyclesWithEqualHalves) {
    for (const Rate& rate : kRates) {
        SquareWave wave(rate.sample_rate, rate.frequency_hz, kAmplitude);
        const auto samples = samples_of(wave, static_cast<std::size_t>(rate.sample_rate));
        int cycles = samples[0] == kAmplitude ? 1 : 0;
        int high = 0;
        int low = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            ASSERT_TRUE(samples[i] == kAmplitude || samples[i] == -kAmplitude) << i;
            (samples[i] > 0 ? high : low) += 1;
            if (i > 0 && samples[i - 1] < 0 && samples[i] > 0) ++cycles;
        }
        EXPECT_EQ(cycles, rate.frequency_hz) << rate.sample_rate << " Hz sampling";
        // An odd period cannot split evenly: at most one sample per cycle
        // more high than low.
        EXPECT_GE(high, low) << rate.sample_rate << "/" << rate.frequency_hz;
        EXPECT_LE(high - low, rate.frequency_hz) << rate.sample_rate << "/" << rate.frequency_hz;
    }
}

TEST(SquareWaveTest, StartsAtTheBeginningOfItsHighHalf) {
    SquareWave wave(48000, 400, kAmplitude);
    const auto samples = samples_of(wave, 121);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(samples[i], kAmplitude) << i;
    for (int i = 60; i < 120; ++i) EXPECT_EQ(samples[i], -kAmplitude) << i;
    EXPECT_EQ(samples[120], kAmplitude);
}

TEST(SquareWaveTest, EverySecondIsTheSameSoNothingDrifts) {
    SquareWave wave(44100, 600, kAmplitude);
    const auto first = samples_of(wave, 44100);
    for (int second = 1; second < 60; ++second) {
        const auto next = samples_of(wave, 44100);
        ASSERT_EQ(next, first) << "second " << second;
    }
}

TEST(SquareWaveTest, FillingInPiecesGivesTheSameWaveAsAtOnce) {
    SquareWave whole(44100, 300, kAmplitude);
    const auto expected = samples_of(whole, 5000);
    SquareWave pieces(44100, 300, kAmplitude);
    std::vector<std::int16_t> joined;
    for (std::size_t piece : {1, 146, 147, 1000, 1024, 2682}) {
        const auto part = samples_of(pieces, piece);
        joined.insert(joined.end(), part.begin(), part.end());
    }
    EXPECT_EQ(joined, expected);
}

TEST(SquareWaveTest, FrequenciesNoSquareWaveCanCarryAreSilent) {
    for (int frequency : {0, -200, 24000, 30000}) {
        SquareWave wave(48000, frequency, kAmplitude);
        EXPECT_EQ(samples_of(wave, 500), std::vector<std::int16_t>(500, 0)) << frequency;
    }
    // A quarter of the rate is still a square wave: two samples high, two low.
    SquareWave quarter(48000, 12000, kAmplitude);
    EXPECT_EQ(samples_of(quarter, 6),
              (std::vector<std::int16_t>{kAmplitude, kAmplitude, -kAmplitude, -kAmplitude, kAmplitude, kAmplitude}));
}

}  // namespace
