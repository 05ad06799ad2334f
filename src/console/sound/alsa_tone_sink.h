// The sound device as a tone sink, through libasound's default PCM.
#pragma once

#include <memory>

#include "console/sound/tone_sink.h"

// Loads libasound if it is not yet loaded, opens the default PCM (without
// blocking on a busy device) and returns a sink that plays each tone's
// square wave on it, back to back with the tone before when that one has
// just ended. Returns null, printing nothing, when the library is missing
// or no device opens; `fallback` is then left to the caller. On success the
// sink takes `fallback` over and sends it every tone from the moment the
// device stops working. libasound's configuration cache is freed when the
// sink closes the device (or fails to open it).
std::unique_ptr<ToneSink> open_alsa_tone_sink(std::unique_ptr<ToneSink>& fallback);
