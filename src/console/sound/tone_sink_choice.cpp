// Choosing the tone sink: silence, the terminal bell, or the sound device
// (if the build has one and it opens) with the bell behind it.
#include "console/sound/tone_sink_choice.h"

#include <utility>

#ifdef ANTENNA_CALC_HAVE_ALSA
#include "console/sound/alsa_tone_sink.h"
#endif

std::unique_ptr<ToneSink> choose_tone_sink(ToneOutput output, std::function<void()> ring_bell) {
    if (output == ToneOutput::silent) return std::make_unique<SilentToneSink>();
    std::unique_ptr<ToneSink> bell;
    if (ring_bell) {
        bell = std::make_unique<BellToneSink>(std::move(ring_bell));
    } else {
        bell = std::make_unique<SilentToneSink>();
    }
#ifdef ANTENNA_CALC_HAVE_ALSA
    if (output == ToneOutput::device) {
        if (std::unique_ptr<ToneSink> device = open_alsa_tone_sink(bell)) return device;
    }
#endif
    return bell;
}
