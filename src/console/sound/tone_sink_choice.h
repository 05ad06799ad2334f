// The one decision, made at start, of how the program's tones are heard.
#pragma once

#include <functional>
#include <memory>

#include "console/sound/tone_sink.h"

// The sound device when one opens; otherwise the bell that `ring_bell`
// rings (silence when it is empty). A device that stops working later hands
// its tones to the bell from then on. Prints nothing.
std::unique_ptr<ToneSink> choose_tone_sink(std::function<void()> ring_bell);
