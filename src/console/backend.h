// What a console backend provides: keys, waiting, a clock and a way to sound
// tones. The terminal backend renders the screen model to a real terminal;
// the scripted backend feeds keys from a test script on a fake clock.
#pragma once

#include <string>

class TextScreen;

class Backend {
public:
    virtual ~Backend() = default;

    // One key if one is waiting, else the empty text; never blocks. Ordinary
    // keys are one character, extended keys code 0 followed by the scan code.
    virtual std::string read_key() = 0;

    // Shows the screen and blocks until a key may be waiting (or the
    // program must end). Costs no CPU while waiting.
    virtual void wait_for_key(const TextScreen& screen) = 0;

    // wait_for_key(), but returns as well once `wake_fd` is readable (work
    // done off the main thread says so through it). Costs no CPU either.
    virtual void wait_for_key_or(const TextScreen& screen, int wake_fd) = 0;

    // Seconds on a monotonic clock.
    virtual double now() = 0;

    // Shows the screen and blocks until the clock reaches `time`.
    virtual void sleep_until(double time, const TextScreen& screen) = 0;

    // Starts sounding a tone; returns at once while it sounds.
    virtual void start_tone(int frequency_hz, float ticks) = 0;
};
