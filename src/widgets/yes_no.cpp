// The Y-or-N question.
#include "widgets/yes_no.h"

#include "console/console.h"
#include "console/tone_patterns.h"
#include "widgets/wait_site.h"

// Both forms of the question share one loop; this one passes an empty callback, so a key that is
// no answer goes straight to the tone.
bool ask_yes_no(std::string_view prompt, int row, int column) { return ask_yes_no_or(prompt, row, column, {}); }

bool ask_yes_no_or(std::string_view prompt, int row, int column,
                   const std::function<bool(const std::string& key)>& other_key) {
    move_cursor(row, column);
    if (!prompt.empty()) write_line(prompt);
    constexpr std::string_view kAnswers = "YyNn";
    for (;;) {
        const std::string key = wait_key_at(WaitSite::question);
        // Longer keys, such as extended ones, are never looked up.
        const auto position = key.size() == 1 ? kAnswers.find(key[0]) : std::string_view::npos;
        if (position == std::string_view::npos) {
            if (other_key && other_key(key)) continue;
            play_pattern(TonePattern::wrong_key);
            continue;
        }
        // Y and y stand at 0 and 1 in kAnswers, so its order decides the result.
        return position < 2;
    }
}
