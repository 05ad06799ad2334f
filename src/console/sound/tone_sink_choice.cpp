// Choosing the tone sink: silence, the terminal bell, or the sound device
// (if the build has one and it opens) with the bell behind it. The device
// is opened, and libasound loaded, only when the first tone is to sound.
#include "console/sound/tone_sink_choice.h"

#include <utility>

#ifdef ANTENNA_CALC_HAVE_ALSA
#include "console/sound/alsa_tone_sink.h"
#endif

namespace {

#ifdef ANTENNA_CALC_HAVE_ALSA
// The sound device, opened by the first tone; the bell from then on if it
// does not open.
class DeviceOnFirstToneSink final : public ToneSink {
public:
    explicit DeviceOnFirstToneSink(std::unique_ptr<ToneSink> bell) : bell_(std::move(bell)) {}

    void start_tone(int frequency_hz, float ticks) override {
        if (!tried_) {
            tried_ = true;
            device_ = open_alsa_tone_sink(bell_);  // takes the bell over when it opens
        }
        ToneSink& sink = device_ ? *device_ : *bell_;
        sink.start_tone(frequency_hz, ticks);
    }

private:
    std::unique_ptr<ToneSink> bell_;
    std::unique_ptr<ToneSink> device_;
    bool tried_ = false;
};
#endif

}  // namespace

std::unique_ptr<ToneSink> choose_tone_sink(ToneOutput output, std::function<void()> ring_bell) {
    if (output == ToneOutput::silent) return std::make_unique<SilentToneSink>();
    std::unique_ptr<ToneSink> bell;
    if (ring_bell) {
        bell = std::make_unique<BellToneSink>(std::move(ring_bell));
    } else {
        bell = std::make_unique<SilentToneSink>();
    }
#ifdef ANTENNA_CALC_HAVE_ALSA
    if (output == ToneOutput::device) return std::make_unique<DeviceOnFirstToneSink>(std::move(bell));
#endif
    return bell;
}
