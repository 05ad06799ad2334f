// Lays tones end to end in a stream of samples. A tone that comes while the
// previous one still sounds, or within a short window after it, joins the
// run and follows it with no gap; a later one starts a new run. Each tone of
// a run ends on the sample nearest its exact end time, counted from the
// start of the run, so a run lasts exactly the sum of its tones and no
// rounding piles up from tone to tone.
#pragma once

#include <cstdint>

struct TrainedTone {
    int frequency_hz;
    std::int64_t frames;  // samples per channel
    bool starts_run;      // true: the stream rests before it, false: it follows the last tone directly
    bool operator==(const TrainedTone&) const = default;
};

class ToneTrain {
public:
    ToneTrain(int sample_rate, double join_window_seconds);

    // A tone asked for at `now` (seconds on a monotonic clock) lasting
    // `ticks` ticks of 1/18.2 s (less than 0 counts as 0).
    TrainedTone add(int frequency_hz, float ticks, double now);

    // When the current run's last tone ends, and after which no tone joins it.
    double run_end() const;
    double join_deadline() const { return run_end() + join_window_; }

private:
    int sample_rate_;
    double join_window_;
    bool running_ = false;
    double run_start_ = 0;       // when the run's first tone was asked for
    double run_ticks_ = 0;        // ticks of the run so far
    std::int64_t run_frames_ = 0;
};
