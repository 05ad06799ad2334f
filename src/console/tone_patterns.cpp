// The notes of each tone pattern (Hz for ticks).
#include "console/tone_patterns.h"

#include "console/console.h"

// Each case queues its tones in the order written, then returns; a value that matches none of the
// cases falls out of the switch and queues nothing.
void play_pattern(TonePattern pattern) {
    switch (pattern) {
        case TonePattern::wrong_key:
            play_tone(300, 3);
            play_tone(500, 2);
            return;
        case TonePattern::refused_character:
            play_tone(200, 4);
            play_tone(400, 3);
            play_tone(600, 2);
            return;
        case TonePattern::full_field: play_tone(600, 4); return;
        case TonePattern::backspace_on_empty: play_tone(400, 3); return;
    }
}
