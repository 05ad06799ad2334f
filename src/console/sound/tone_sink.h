// Where the tone queue sends its tones: the sound device, the terminal bell
// or silence. The queue decides when a tone starts (after the previous one
// has ended); a sink only makes it heard.
#pragma once

#include <functional>
#include <utility>

class ToneSink {
public:
    virtual ~ToneSink() = default;

    // Starts sounding a square wave of `frequency_hz` for `ticks` ticks of
    // 1/18.2 s and returns at once while it sounds.
    virtual void start_tone(int frequency_hz, float ticks) = 0;
};

// Tones that are not heard at all.
class SilentToneSink final : public ToneSink {
public:
    void start_tone(int /*frequency_hz*/, float /*ticks*/) override {}
};

// One ring of the terminal bell per tone, whatever its pitch and length.
// The terminal layer provides the ring, so this side knows nothing of it.
class BellToneSink final : public ToneSink {
public:
    explicit BellToneSink(std::function<void()> ring) : ring_(std::move(ring)) {}
    void start_tone(int /*frequency_hz*/, float /*ticks*/) override { ring_(); }

private:
    std::function<void()> ring_;
};
