// The active console, its shorthands and the tone queue.
#include "console/console.h"

#include <poll.h>

#include <string>

#include "model/fault.h"
#include "console/tone_patterns.h"

namespace {

// The free functions below that draw, read keys or sound tones all go through this pointer, so a
// Console must exist before they are called. Drawing changes only the screen model; the backend
// shows it when the program waits or sleeps.
Console* active = nullptr;

constexpr double kSecondsPerTick = 1.0 / kTicksPerSecond;

}  // namespace

Console::Console(Backend& backend) : backend_(backend) { active = this; }

Console::~Console() {
    // A newer Console may have taken over already; its pointer must survive this one's end.
    if (active == this) active = nullptr;
}

// Blocks only for the previous tone, never for its own. With tone_end_ at 5.2 and the clock at
// 5.0, it sleeps until 5.2 and the new end counts from there.
void Console::play_tone(int frequency_hz, float ticks) {
    double start = backend_.now();
    if (start < tone_end_) {
        // The previous tone is still sounding: this one follows it directly.
        backend_.sleep_until(tone_end_, screen_);
        // Counting from the planned end, not from a late wake-up, keeps delays from adding up over
        // a tune.
        start = tone_end_;
    }
    backend_.start_tone(frequency_hz, ticks);
    tone_end_ = start + static_cast<double>(ticks) * kSecondsPerTick;
}

Console& active_console() {
    if (active == nullptr) throw ProgramEnd{ProgramEnd::Reason::fatal_error, 1};
    return *active;
}

void clear_screen() { active_console().screen().clear_screen(); }
void move_cursor(int row, int column) { active_console().screen().move_cursor(row, column); }
void set_colours(int foreground, int background) {
    active_console().screen().set_colours(foreground, background);
}
void show_cursor(int start_line, int stop_line) {
    active_console().screen().show_cursor(start_line, stop_line);
}
void hide_cursor() { active_console().screen().hide_cursor(); }
void write_text(std::string_view text) { active_console().screen().write_text(text); }
void write_line(std::string_view text) { active_console().screen().write_line(text); }

std::string glyph(int code) {
    // Checked before the cast, which would turn 256 into code 0.
    if (code < 0 || code > 255) raise_fault(Fault::illegal_function_call);
    return std::string(1, static_cast<char>(code));
}

std::string glyph(Glyph named) { return glyph(code_of(named)); }

std::string repeat_glyph(int count, Glyph named) { return repeat_glyph(count, code_of(named)); }

void set_colours(Colour foreground, Colour background) {
    set_colours(code_of(foreground), code_of(background));
}

std::string repeat_glyph(int count, int code) {
    // A negative count would become a huge size; zero gives the empty text.
    if (count < 0 || code < 0 || code > 255) raise_fault(Fault::illegal_function_call);
    return std::string(static_cast<std::size_t>(count), static_cast<char>(code));
}

std::string poll_key() { return active_console().backend().read_key(); }

std::string wait_key() {
    Console& console = active_console();
    for (;;) {
        // Polling first returns a typed-ahead key without blocking, and a wait that ends without a
        // key just loops.
        std::string key = console.backend().read_key();
        if (!key.empty()) return key;
        console.backend().wait_for_key(console.screen());
    }
}

std::string wait_key_or(int wake_fd) {
    Console& console = active_console();
    for (;;) {
        std::string key = console.backend().read_key();
        if (!key.empty()) return key;
        pollfd ready{wake_fd, POLLIN, 0};
        // The zero timeout only looks. POLLHUP counts too, since a pipe whose writer has closed
        // may report nothing else. A waiting key wins over the descriptor.
        if (poll(&ready, 1, 0) > 0 && (ready.revents & (POLLIN | POLLHUP)) != 0) return {};
        console.backend().wait_for_key_or(console.screen(), wake_fd);
    }
}

void play_tone(int frequency_hz, float ticks) { active_console().play_tone(frequency_hz, ticks); }


// Throwing unwinds the stack, so destructors run on the way out.
void end_program() { throw ProgramEnd{ProgramEnd::Reason::exit_screen, 0}; }
