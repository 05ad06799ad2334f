// Terminal input to the program's key texts: printable keys as their code,
// Enter as 13, every Backspace form as 8, Escape as 27, the cursor and
// function keys as code 0 followed by the PC scan code. Anything else (a
// non-ASCII character, a sequence the terminal library did not know) becomes
// `refused_key`, which no menu, question or field accepts.
#pragma once

#include <string>

// Ctrl-L asks for the whole screen to be drawn again; the backend answers
// it itself, so it never reaches a menu or a field.
constexpr char32_t repaint_character = 12;

// Code 0 (an extended key, below every code a field or menu accepts) with a
// scan code no key has.
inline const std::string refused_key{'\0', '\xFF'};

// A character the terminal library delivered as a character.
std::string key_from_character(char32_t character);

// A key code of the terminal library (KEY_UP, KEY_F(1), KEY_BACKSPACE, ...).
// The resize code is not a key: the backend handles it before asking here.
std::string key_from_key_code(int key_code);

// The rest of an escape sequence after its ESC, fed one character at a time,
// so that the characters of a sequence the library did not recognise are
// swallowed as one refused key instead of arriving as keys of their own.
class EscapeSequence {
public:
    // Takes the next character; true while the sequence needs more.
    bool add(char32_t character);
    // True when nothing has been added: a lone Escape.
    bool empty() const { return length_ == 0; }

    // A sequence longer than this is cut off (the rest arrives as keys);
    // reading never waits for the end of a runaway sequence.
    static constexpr int longest = 64;

private:
    enum class State { start, control_sequence, single_shift, control_string, string_escape, done };
    State state_ = State::start;
    int length_ = 0;
};
