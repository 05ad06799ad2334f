// The one decision, made at start, of how the program's tones are heard.
#pragma once

#include <functional>
#include <memory>

#include "console/sound/tone_sink.h"

// Where the tones go. Whichever it is, the tone queue keeps their timing,
// so the program behaves the same with each.
enum class ToneOutput {
    device,  // the sound device, opened by the first tone; the bell when it does not open or stops working
    bell,    // one ring of the terminal bell per tone
    silent,  // nothing at all
};

// The sink for `output`. The bell is what `ring_bell` rings (silence when it
// is empty). Prints nothing.
std::unique_ptr<ToneSink> choose_tone_sink(ToneOutput output, std::function<void()> ring_bell);
