// The samples of a square wave, by a phase accumulator kept in whole
// numbers: the wave has exactly the asked frequency on average, with no
// drift however long it runs, even where a period is not a whole number of
// samples.
#pragma once

#include <cstdint>
#include <span>

class SquareWave {
public:
    // A wave that starts at the beginning of its high half. A frequency of
    // 0 or less, or of half the sample rate or more, cannot be drawn as a
    // square wave at this rate and gives silence.
    SquareWave(int sample_rate, int frequency_hz, std::int16_t amplitude);

    // The next samples, going on where the last call stopped.
    void fill(std::span<std::int16_t> samples);

private:
    int sample_rate_;
    int frequency_hz_;
    std::int16_t amplitude_;
    // Where in the cycle the next sample lies, in units of 1/sample_rate of
    // a cycle: 0 <= phase_ < sample_rate_. Each sample moves it on by the
    // frequency.
    std::int64_t phase_ = 0;
};
