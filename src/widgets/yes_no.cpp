// The Y-or-N question.
#include "widgets/yes_no.h"

#include "console/console.h"
#include "console/number_text.h"
#include "widgets/wait_site.h"

std::string ask_yes_no(std::string_view prompt, float row, float column) {
    move_cursor(round_int(row), round_int(column));
    if (!prompt.empty()) write_line(prompt);
    constexpr std::string_view answers = "YyNn";
    for (;;) {
        const std::string key = wait_key_at(WaitSite::question);
        const auto position = key.size() == 1 ? answers.find(key[0]) : std::string_view::npos;
        if (position == std::string_view::npos) {
            play_wrong_key();
            continue;
        }
        return position < 2 ? "Y" : "N";
    }
}
