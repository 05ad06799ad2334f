// The field editor, the frequency prompt, and the feet-and-inches and
// two-decimal helpers.
#include "widgets/field_entry.h"

#include "console/arithmetic.h"
#include "console/console.h"
#include "console/number_text.h"
#include "widgets/box.h"
#include "widgets/wait_site.h"

namespace {

constexpr unsigned char kEnter = 13;
constexpr unsigned char kBackspace = 8;
constexpr unsigned char kBlank = 32;

}  // namespace

std::string edit_field(float row, float column, float error_row, float error_column,
                       float limit, float low_code, float high_code,
                       std::string_view error_text) {
    const int field_row = round_int(row);
    const int field_column = round_int(column);
    move_cursor(field_row, field_column);
    show_cursor(0, 7);
    std::size_t length_limit = static_cast<std::size_t>(round_int(limit));
    const int low = round_int(low_code);
    const int high = round_int(high_code);
    if (round_int(limit) <= 0) length_limit = 255;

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
                play_tone(400, 3);
            } else {
                // Step back onto the last character, mark it with a small
                // square and stay on the square.
                active_console().screen().write_unfitted(glyph(29) + glyph(254) + glyph(29), false);
                buffer.pop_back();
            }
            continue;
        }
        if (buffer.size() >= length_limit) {
            play_tone(600, 4);
            continue;
        }
        // An extended key starts with code 0, so it is refused like any
        // other code below the range.
        if (code != kBlank && (code < low || code > high)) {
            move_cursor(round_int(error_row), round_int(error_column));
            write_line(error_text);
            buffer.clear();
            move_cursor(field_row, field_column);
            show_cursor(0, 7);
            play_tone(200, 4);
            play_tone(400, 3);
            play_tone(600, 2);
            continue;
        }
        write_text(key.substr(0, 1));
        buffer += key[0];
    }
    hide_cursor();
    return buffer;
}

void enter_frequency(float& frequency, float limit, float low_code, float high_code) {
    draw_box(10, 70, 19, 21);
    move_cursor(20, 15);
    write_line("ENTER YOUR YOUR FREQUENCY IN MHZ.---> ");
    for (;;) {
        const std::string typed =
            edit_field(20, 55, 22, 34, limit, low_code, high_code, " OUT OF RANGE ");
        frequency = store(parse_number(typed));
        if (frequency >= 1 && frequency <= 1200) return;
    }
}

void split_feet_inches(float length_feet, float& feet, float& inches) {
    feet = floor_int(length_feet);
    const float fraction = store(static_cast<Real>(length_feet) - feet);
    inches = store(static_cast<Real>(fraction) * 1200 / 100);
}

float round_hundredths(float x) {
    const Real scaled = floor_int(static_cast<Real>(x) * 100 + 0.5f);
    return store(checked_divide(scaled, 100));
}
