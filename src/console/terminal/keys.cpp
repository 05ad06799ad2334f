// Key decoding for the terminal backend.
#include "console/terminal/keys.h"

#include <curses.h>

namespace {

std::string extended(int scan_code) { return std::string{'\0', static_cast<char>(scan_code)}; }

}  // namespace

std::string key_from_character(char32_t character) {
    switch (character) {
    case 13:
    case 10:  // a terminal whose Return sends line feed
        return "\r";
    case 8:
    case 127:
        return "\b";
    case 0:  // Ctrl-@: the PC gives it as an extended key, scan code 3
        return extended(3);
    default:
        break;
    }
    if (character < 128) return std::string(1, static_cast<char>(character));
    return refused_key;
}

std::string key_from_key_code(int key_code) {
    if (key_code >= KEY_F(1) && key_code <= KEY_F(10)) return extended(59 + (key_code - KEY_F(1)));
    switch (key_code) {
    case KEY_UP:
        return extended(72);
    case KEY_DOWN:
        return extended(80);
    case KEY_LEFT:
        return extended(75);
    case KEY_RIGHT:
        return extended(77);
    case KEY_HOME:
    case KEY_A1:  // keypad corners, named by position
        return extended(71);
    case KEY_END:
    case KEY_C1:
        return extended(79);
    case KEY_PPAGE:
    case KEY_A3:
        return extended(73);
    case KEY_NPAGE:
    case KEY_C3:
        return extended(81);
    case KEY_IC:
        return extended(82);
    case KEY_DC:
        return extended(83);
    case KEY_BACKSPACE:
        return "\b";
    case KEY_ENTER:
        return "\r";
    default:
        return refused_key;
    }
}

bool EscapeSequence::add(char32_t character) {
    ++length_;
    if (length_ >= longest) state_ = State::done;
    switch (state_) {
    case State::start:
        if (character == '[') {
            state_ = State::control_sequence;
        } else if (character == 'O') {
            state_ = State::single_shift;
        } else if (character == ']' || character == 'P' || character == '_' || character == '^' ||
                   character == 'X') {
            state_ = State::control_string;
        } else {
            state_ = State::done;  // Alt with a key: ESC and one character
        }
        break;
    case State::control_sequence:
        // Parameters and intermediates continue it; a final byte ends it,
        // and so does anything that has no place in one.
        if (character < 0x20 || character > 0x3F) state_ = State::done;
        break;
    case State::single_shift:
        state_ = State::done;
        break;
    case State::control_string:
        if (character == 7) {
            state_ = State::done;
        } else if (character == 27) {
            state_ = State::string_escape;
        }
        break;
    case State::string_escape:
        state_ = State::done;
        break;
    case State::done:
        break;
    }
    return state_ != State::done;
}
