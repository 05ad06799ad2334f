// The tone patterns that answer a wrong key, by name, and the length of the
// tick tones are counted in.
#pragma once

// Tone durations are counted in ticks of the classic PC timer.
inline constexpr double kTicksPerSecond = 18.2;

enum class TonePattern {
    wrong_key,           // a menu or yes/no key that is not offered: 300/3, 500/2
    refused_character,   // a character the field does not take: 200/4, 400/3, 600/2
    full_field,          // a character past the field's length: 600/4
    backspace_on_empty,  // Backspace in an empty field: 400/3
};

// Queues the pattern's tones on the active console.
void play_pattern(TonePattern pattern);
