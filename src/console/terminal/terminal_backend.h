// The backend for a real terminal, on ncursesw. Renders the screen model
// (code page 437 to Unicode, the 16-colour palette, blinking, the cursor),
// reads keys without echo, waits without spinning, and gives the terminal
// back as it found it on every way out.
#pragma once

#include <memory>
#include <string>

#include "console/backend.h"
#include "console/sound/tone_sink_choice.h"

class TextScreen;

class TerminalBackend : public Backend {
public:
    // Opens the terminal on standard input and output, with the tones going
    // to `tones`. When it cannot (not a terminal, TERM unset, dumb or
    // unknown), returns null and puts one line saying what the program needs
    // into `problem`.
    static std::unique_ptr<TerminalBackend> open(std::string& problem, ToneOutput tones);

    // Gives the terminal back. When `leave_screen` is true the final screen
    // stays readable in the terminal after the program ends (exit screen,
    // fatal-error report); otherwise nothing is printed (signals).
    virtual void finish(const TextScreen& screen, bool leave_screen) = 0;
};
