// The field editor.
#include "widgets/field_editor.h"

#include "console/console.h"
#include "console/glyphs.h"
#include "console/tone_patterns.h"
#include "widgets/wait_site.h"

namespace {

constexpr unsigned char kEnter = 13;
constexpr unsigned char kBackspace = 8;
constexpr unsigned char kBlank = 32;

}  // namespace

std::string edit_field(const FieldPlace& field) {
    move_cursor(field.row, field.column);
    show_cursor(0, 7);
    const std::size_t length_limit =
        field.max_length <= 0 ? 255 : static_cast<std::size_t>(field.max_length);

    std::string buffer;
    // Keys typed before the field was shown are not meant for it.
    while (!poll_key().empty()) {
    }

    for (;;) {
        const std::string key = wait_key_at(WaitSite::field);
        const auto code = static_cast<unsigned char>(key[0]);
        if (code == kEnter && key.size() == 1) break;
        if (code == kBackspace && key.size() == 1) {
            if (buffer.empty()) {
                play_pattern(TonePattern::backspace_on_empty);
            } else {
                // Step back onto the last character, mark it with a small
                // square and stay on the square.
                active_console().screen().write_unfitted(
                    glyph(Glyph::cursor_left) + glyph(Glyph::small_square) + glyph(Glyph::cursor_left),
                    false);
                buffer.pop_back();
            }
            continue;
        }
        if (buffer.size() >= length_limit) {
            play_pattern(TonePattern::full_field);
            continue;
        }
        // An extended key starts with code 0, so it is refused like any
        // other code below the range.
        if (code != kBlank && (code < field.low_code || code > field.high_code)) {
            move_cursor(field.error_at.row, field.error_at.column);
            write_line(field.error_text);
            buffer.clear();
            move_cursor(field.row, field.column);
            show_cursor(0, 7);
            play_pattern(TonePattern::refused_character);
            continue;
        }
        write_text(key.substr(0, 1));
        buffer += key[0];
    }
    hide_cursor();
    return buffer;
}
