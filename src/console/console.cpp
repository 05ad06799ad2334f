// The active console, its shorthands, the tone queue and the fatal-error
// report.
#include "console/console.h"

#include <string>

#include "console/fault.h"

namespace {

Console* active = nullptr;

constexpr double kSecondsPerTick = 1.0 / 18.2;

}  // namespace

Console::Console(Backend& backend) : backend_(backend) { active = this; }

Console::~Console() {
    if (active == this) active = nullptr;
}

void Console::play_tone(int frequency_hz, float ticks) {
    double start = backend_.now();
    if (start < tone_end_) {
        // The previous tone is still sounding: this one follows it directly.
        backend_.sleep_until(tone_end_, screen_);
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
    if (code < 0 || code > 255) raise_fault(Fault::illegal_function_call);
    return std::string(1, static_cast<char>(code));
}

std::string repeat_glyph(int count, int code) {
    if (count < 0 || code < 0 || code > 255) raise_fault(Fault::illegal_function_call);
    return std::string(static_cast<std::size_t>(count), static_cast<char>(code));
}

std::string poll_key() { return active_console().backend().read_key(); }

std::string wait_key() {
    Console& console = active_console();
    for (;;) {
        std::string key = console.backend().read_key();
        if (!key.empty()) return key;
        console.backend().wait_for_key(console.screen());
    }
}

void play_tone(int frequency_hz, float ticks) { active_console().play_tone(frequency_hz, ticks); }

void play_wrong_key() {
    play_tone(300, 3);
    play_tone(500, 2);
}

void end_program() { throw ProgramEnd{ProgramEnd::Reason::exit_screen, 0}; }

std::string_view fault_message(Fault fault) {
    switch (fault) {
        case Fault::division_by_zero: return "Division by zero";
        case Fault::overflow: return "Overflow";
        case Fault::illegal_function_call: return "Illegal function call";
    }
    return "Illegal function call";
}

void raise_fault(Fault fault) {
    Console& console = active_console();
    if (console.reporting_fault) throw ProgramEnd{ProgramEnd::Reason::fatal_error, 1};
    console.reporting_fault = true;

    // The report takes the two bottom rows of the scrolling area, in light
    // grey on black, and leaves the rest of the screen as it was so the user
    // sees where the program stopped.
    TextScreen& screen = console.screen();
    screen.set_colours(7, 0);
    screen.hide_cursor();
    std::string message(fault_message(fault));
    message.resize(TextScreen::columns, ' ');
    screen.move_cursor(23, 1);
    screen.write_unfitted(message, false);
    std::string prompt = "Hit any key to return to system";
    prompt.resize(TextScreen::columns, ' ');
    screen.move_cursor(24, 1);
    screen.write_unfitted(prompt, false);
    screen.move_cursor(24, 32);

    wait_key();
    throw ProgramEnd{ProgramEnd::Reason::fatal_error, 1};
}
