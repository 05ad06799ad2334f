// The fatal-error report.
#include "console/fault_report.h"

#include <string>

#include "console/console.h"
#include "console/palette.h"

void show_fault_report(Fault fault) {
    Console& console = active_console();
    if (console.reporting_fault) throw ProgramEnd{ProgramEnd::Reason::fatal_error, 1};
    console.reporting_fault = true;

    // The report takes the two bottom rows of the scrolling area, in light
    // grey on black, and leaves the rest of the screen as it was so the user
    // sees where the program stopped.
    TextScreen& screen = console.screen();
    screen.set_colours(code_of(Colour::light_grey), code_of(Colour::black));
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

void run_with_fault_report(const std::function<void()>& screens) {
    try {
        screens();
    } catch (const ArithmeticFault& raised) {
        show_fault_report(raised.fault);
    }
}
