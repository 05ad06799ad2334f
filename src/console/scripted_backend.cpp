// The scripted test backend.
#include "console/scripted_backend.h"

#include <algorithm>

#include "console/console.h"

// These keys are waiting at once for read_key, whereas those from type and press come one per
// wait_for_key.
void ScriptedBackend::type_ahead(std::string_view keys) {
    for (char key : keys) buffer_.emplace_back(1, key);
}

// Keeps an extended key, code 0 and its scan code, as one entry; type_ahead would split it in two.
void ScriptedBackend::type_ahead_key(std::string key) { buffer_.push_back(std::move(key)); }

void ScriptedBackend::type(std::string_view keys) {
    for (char key : keys) script_.emplace_back(1, key);
}

void ScriptedBackend::press(std::string key) { script_.push_back(std::move(key)); }

std::string ScriptedBackend::read_key() {
    if (buffer_.empty()) return {};
    std::string key = std::move(buffer_.front());
    buffer_.pop_front();
    return key;
}

// Moves one scripted key to where wait_key's next read finds it. An empty script ends the program,
// as blocking would last forever.
void ScriptedBackend::wait_for_key(const TextScreen& /*screen*/) {
    ++waits_;
    if (script_.empty()) throw ProgramEnd{ProgramEnd::Reason::script_ended, 0};
    buffer_.push_back(std::move(script_.front()));
    script_.pop_front();
    clock_ += think_time;
}

void ScriptedBackend::sleep_until(double time, const TextScreen& /*screen*/) {
    // The fake clock never runs backwards.
    clock_ = std::max(clock_, time);
}

void ScriptedBackend::start_tone(int frequency_hz, float ticks) {
    tones_.push_back(RecordedTone{frequency_hz, ticks, clock_});
}
