// A backend for tests: keys come from a script, tones are recorded with
// their start times on a fake clock, and the screen is read straight from
// the model. When the script runs out while the program waits for a key,
// the run ends (ProgramEnd with reason script_ended) so the test can look at
// the screen.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend.h"

struct RecordedTone {
    int frequency_hz;
    float ticks;
    double start;  // seconds on the fake clock
    bool operator==(const RecordedTone&) const = default;
};

class ScriptedBackend : public Backend {
public:
    // Keys already in the keyboard buffer before the program next polls
    // (typed ahead).
    void type_ahead(std::string_view keys);
    void type_ahead_key(std::string key);

    // Keys the user types once the program waits: each character is one
    // key, delivered at its own wait.
    void type(std::string_view keys);
    // One key (e.g. an extended key "\0H") delivered at its own wait.
    void press(std::string key);
    // At its own wait, no key: a wait that watches a descriptor
    // (wait_for_key_or) blocks until the descriptor is readable, as work
    // off the main thread finishes; a plain wait passes on to the next step.
    void await_wake();

    const std::vector<RecordedTone>& tones() const { return tones_; }
    void clear_tones() { tones_.clear(); }
    // Times the program blocked waiting for a key.
    int waits() const { return waits_; }
    // Keys still waiting to be delivered (buffered or scripted).
    bool script_finished() const { return script_.empty() && buffer_.empty(); }

    // Seconds the fake clock moves on each time the program waits for a
    // key (the user's thinking time).
    double think_time = 1.0;

    std::string read_key() override;
    void wait_for_key(const TextScreen& screen) override;
    void wait_for_key_or(const TextScreen& screen, int wake_fd) override;
    double now() override { return clock_; }
    void sleep_until(double time, const TextScreen& screen) override;
    void start_tone(int frequency_hz, float ticks) override;

private:
    // Delivers the next scripted key (ending the run when there is none).
    void deliver_next_key();

    std::deque<std::string> buffer_;               // keys waiting to be polled
    std::deque<std::string> script_;  // one key for each future wait
    std::vector<RecordedTone> tones_;
    double clock_ = 0;
    int waits_ = 0;
};
