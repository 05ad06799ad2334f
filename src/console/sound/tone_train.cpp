// Tones laid end to end on the sample clock.
#include "console/sound/tone_train.h"

#include <cmath>

#include "console/tone_patterns.h"

ToneTrain::ToneTrain(int sample_rate, double join_window_seconds)
    : sample_rate_(sample_rate), join_window_(join_window_seconds) {}

double ToneTrain::run_end() const {
    return run_start_ + run_ticks_ / kTicksPerSecond;
}

TrainedTone ToneTrain::add(int frequency_hz, float ticks, double now) {
    // Asked before the new tone is added, so the deadline is that of the tones already in the run;
    // running_ covers the first call, which has no run yet.
    const bool starts_run = !running_ || now > join_deadline();
    if (starts_run) {
        running_ = true;
        run_start_ = now;
        run_ticks_ = 0;
        run_frames_ = 0;
    }
    if (ticks > 0) run_ticks_ += static_cast<double>(ticks);  // NaN and negative lengths add nothing
    // At 48000 samples a second, three one-tick tones end at frames 2637, 5275 and 7912, so they
    // get 2637, 2638 and 2637.
    const auto end_frame = static_cast<std::int64_t>(std::llround(run_ticks_ * sample_rate_ / kTicksPerSecond));
    const std::int64_t frames = end_frame - run_frames_;
    run_frames_ = end_frame;
    return TrainedTone{frequency_hz, frames, starts_run};
}
