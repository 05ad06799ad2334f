// The console operations every screen draws with: the active text screen,
// the keyboard, the tone queue and the end of the program. Exactly one
// Console is active at a time (the program's, or a test's).
#pragma once

#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/glyphs.h"
#include "console/palette.h"
#include "console/text_screen.h"

// Thrown to end the program: by end_program (the exit screen), after the
// fatal-error report, when a signal asks the program to stop, or when a test
// script runs out of keys. Only the outermost caller catches it.
struct ProgramEnd {
    enum class Reason { exit_screen, fatal_error, signal, script_ended };
    Reason reason;
    int exit_status;
};

class Console {
public:
    // Becomes the active console until destroyed.
    explicit Console(Backend& backend);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    TextScreen& screen() { return screen_; }
    const TextScreen& screen() const { return screen_; }
    Backend& backend() { return backend_; }

    // Waits (after the last tone ended, if one still sounds) and starts a tone.
    void play_tone(int frequency_hz, float ticks);

    // True while the fatal-error report is being shown, so a fault inside it
    // ends the program at once instead of recursing.
    bool reporting_fault = false;

private:
    Backend& backend_;
    TextScreen screen_;
    double tone_end_ = 0;  // when the last started tone stops sounding
};

Console& active_console();

// Shorthands for the active console.
void clear_screen();
void move_cursor(int row, int column);
void set_colours(int foreground, int background);
void set_colours(Colour foreground, Colour background);
void show_cursor(int start_line, int stop_line);
void hide_cursor();
void write_text(std::string_view text);
void write_line(std::string_view text);

// A one-character text of a code 0-255.
std::string glyph(int code);
std::string glyph(Glyph glyph);
// count copies (0 or more) of a code 0-255.
std::string repeat_glyph(int count, int code);
std::string repeat_glyph(int count, Glyph glyph);

// One waiting key or the empty text; never waits.
std::string poll_key();
// Polls until a key arrives, blocking in the backend between polls.
std::string wait_key();
// Waits for a key as wait_key() does, or until `wake_fd` is readable: then
// the empty text (the descriptor is left as it is, for the caller to read).
std::string wait_key_or(int wake_fd);

// Square-wave tone for `ticks` ticks (kTicksPerSecond in tone_patterns.h).
void play_tone(int frequency_hz, float ticks);

// Ends the program at once; the screen keeps what it shows.
[[noreturn]] void end_program();
