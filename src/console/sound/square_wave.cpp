// The square-wave generator.
#include "console/sound/square_wave.h"

SquareWave::SquareWave(int sample_rate, int frequency_hz, std::int16_t amplitude)
    : sample_rate_(sample_rate), frequency_hz_(frequency_hz), amplitude_(amplitude) {}

void SquareWave::fill(std::span<std::int16_t> samples) {
    if (frequency_hz_ <= 0 || 2 * static_cast<std::int64_t>(frequency_hz_) >= sample_rate_) {
        for (std::int16_t& sample : samples) sample = 0;
        return;
    }
    const auto low = static_cast<std::int16_t>(-amplitude_);
    for (std::int16_t& sample : samples) {
        // High for the first half of each cycle, low for the second: the
        // two halves have the same length over every whole cycle.
        sample = 2 * phase_ < sample_rate_ ? amplitude_ : low;
        phase_ += frequency_hz_;
        if (phase_ >= sample_rate_) phase_ -= sample_rate_;
    }
}
