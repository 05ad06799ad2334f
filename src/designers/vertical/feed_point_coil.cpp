// Feed-point coil screen: a sketch of the tapped coil between the antenna's
// feed point and the coax, the number of turns to start with (which depends
// only on the frequency), and the question whether to go on.
#include "designers/vertical/feed_point_coil.h"

#include <string_view>

#include "console/console.h"
#include "console/number_writing.h"
#include "widgets/box.h"
#include "widgets/placement.h"
#include "widgets/yes_no.h"

namespace {


void draw_coil_sketch() {
    // The zigzag of the coil, from the antenna terminal to the coax plug.
    write_line_at(12, 29, "      /\\  /\\  /\\  /\\   ");
    write_line_at(13, 29, "O--\\/   \\/  \\/  \\/  \\/---o----|=====< xmiter");
    write_line_at(13, 10, "ant feed point ->");
    // The coax shield goes down to the radials.
    write_line_at(14, 59, "|");
    write_line_at(15, 59, "| coax shield");
    write_line_at(16, 59, "| to grnd radials");
    // The two ends of the coil, under the measure of its turns.
    write_line_at(11, 32, "|");
    write_line_at(11, 50, "|");
}

// Turns to start with: a long coil for the low bands, a short one above.
// At exactly 8 MHz the long coil is given: turns are easily taken out of
// use by moving the tap down the coil, but a coil that is too short cannot
// be tapped to more turns than it has.
float starting_turns(float frequency) {
    float turns = 0;
    if (frequency <= 8.0f) turns = 40;
    if (frequency > 8.0f) turns = 10;
    return turns;
}

}  // namespace

void design_feed_point_coil(float frequency, float& go_on) {
    clear_screen();
    draw_box(2, 78, 2, 22);
    write_line_at(4, 16, "FEED POINT COIL INFORMATION FOR 5/8 WAVE VERTICAL");
    draw_coil_sketch();

    const float turns = starting_turns(frequency);
    write_text_at(10, 32, "|<------");
    write_number(turns);
    write_line("----->|");
    write_line_at(8, 30, "START WITH THIS # TURNS");

    draw_box(4, 55, 15, 21);
    write_line_at(16, 6, "Coil should be space wound 2 inches in diameter");
    write_text_at(17, 6, "For the design frequency ");
    write_number(frequency);
    write_line(" mhz.");
    write_text_at(18, 6, "The number of turns should be ");
    write_number(turns);
    write_line(" to start");
    write_line_at(19, 6, "Move the tap on the coil around for lowest SWR");
    write_line_at(20, 6, "You may also stretch or compress the coil.GL");

    if (ask_yes_no("CONTINUE WITH PROGRAM  Y  or  N", 23, 27)) {
        go_on = 1;
    } else {
        go_on = 0;
    }
}
