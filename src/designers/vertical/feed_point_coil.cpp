// Feed-point coil screen: a sketch of the tapped coil between the antenna's
// feed point and the coax, the number of turns to start with in its measure
// and its notes, and the question whether to go on.
#include "designers/vertical/feed_point_coil.h"

#include "console/console.h"
#include "console/number_writing.h"
#include "designers/vertical/vertical_figure_tables.h"
#include "widgets/placement.h"
#include "widgets/screen_table.h"
#include "widgets/yes_no.h"

namespace {

// The frame, the heading and the coil between the feed point and the coax.
constexpr ScreenItem kCoilSketch[] = {
    Frame{2, 78, 2, 22},
    PlacedText{4, 16, "FEED POINT COIL INFORMATION FOR 5/8 WAVE VERTICAL"},
    // The zigzag of the coil, from the antenna terminal to the coax plug.
    PlacedText{12, 29, "      /\\  /\\  /\\  /\\   "},
    PlacedText{13, 29, "O--\\/   \\/  \\/  \\/  \\/---o----|=====< xmiter"},
    PlacedText{13, 10, "ant feed point ->"},
    // The coax shield goes down to the radials.
    PlacedText{14, 59, "|"},
    PlacedText{15, 59, "| coax shield"},
    PlacedText{16, 59, "| to grnd radials"},
    // The two ends of the coil, under the measure of its turns.
    PlacedText{11, 32, "|"},
    PlacedText{11, 50, "|"},
};

// The heading of the measure and the start of the notes' box, drawn after
// the measure.
constexpr ScreenItem kNotesStart[] = {
    PlacedText{8, 30, kFeedPointCoilHeading},
    Frame{4, 55, 15, 21},
    PlacedText{16, 6, "Coil should be space wound 2 inches in diameter"},
};

constexpr ScreenItem kNotesEnd[] = {
    PlacedText{19, 6, "Move the tap on the coil around for lowest SWR"},
    PlacedText{20, 6, "You may also stretch or compress the coil.GL"},
};

}  // namespace

AfterCoil design_feed_point_coil(float frequency) {
    clear_screen();
    draw_screen(kCoilSketch);

    const Figure turns[] = {feed_point_coil_figure(frequency)};
    write_text_at(10, 32, "|<------");
    draw_table_figures(kFeedPointCoilFigures, turns);
    write_line("----->|");

    draw_screen(kNotesStart);
    write_text_at(17, 6, "For the design frequency ");
    write_number(frequency);
    write_line(" mhz.");
    write_text_at(18, 6, "The number of turns should be ");
    draw_table_figures(kFeedPointCoilFigures, turns);
    write_line(" to start");
    draw_screen(kNotesEnd);

    return ask_yes_no("CONTINUE WITH PROGRAM  Y  or  N", 23, 27) ? AfterCoil::go_on
                                                                 : AfterCoil::leave;
}
