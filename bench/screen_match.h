// Whether the terminal emulator shows one of the benchmark's three screens,
// and the timed read of output until it does.
#pragma once

#include "floor/menu_screens.h"
#include "pty_session.h"

// The emulator shows exactly this screen: every cell's text and, when
// `in_colour`, every cell in light grey on black. (What a program leaves in
// the terminal after it ends is plain text in the terminal's colours.)
bool shows(const PtySession& run, menu_screens::Screen screen, bool in_colour = true);

// Reads output until the screen is shown and then `quiet` seconds pass with
// no byte, or `limit` seconds pass in all.
Stretch read_until_screen(PtySession& run, menu_screens::Screen screen, double quiet = 0.2, double limit = 10);
