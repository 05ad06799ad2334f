// Choosing the tone sink: the sound device if the build has one and it
// opens, else the terminal bell.
#include "console/sound/tone_sink_choice.h"

#include <utility>

#ifdef ANTENNA_CALC_HAVE_ALSA
#include "console/sound/alsa_tone_sink.h"
#endif

std::unique_ptr<ToneSink> choose_tone_sink(std::function<void()> ring_bell) {
    std::unique_ptr<ToneSink> bell;
    if (ring_bell) {
        bell = std::make_unique<BellToneSink>(std::move(ring_bell));
    } else {
        bell = std::make_unique<SilentToneSink>();
    }
#ifdef ANTENNA_CALC_HAVE_ALSA
    if (std::unique_ptr<ToneSink> device = open_alsa_tone_sink(bell)) return device;
#endif
    return bell;
}
