// The vertical designer's figure tables.
#include "designers/vertical/vertical_figure_tables.h"

#include "model/vertical/feed_point_coil.h"
#include "model/vertical/vertical.h"

namespace {

// Describes how the vertical designer's results are written as text: the three panel lines and the
// coil's number of turns. The captions come from kVerticalPanel, so the table and the panel share
// one wording. show_result writes each caption at its own place and then draws the figure of the
// same index, which lands at the cursor because its place is 0, 0.
constexpr std::array kPanel = {
    ScreenFigure{vertical_figure::height,
                 kVerticalPanel[0].caption,
                 {{{0, 0, {Piece::whole_feet, Style::bare, " ft "}, {Piece::whole_inches, Style::bare, " in"}}}}},
    ScreenFigure{vertical_figure::radial,
                 kVerticalPanel[1].caption,
                 {{{0, 0, {Piece::whole_feet, Style::bare, " ft "}, {Piece::whole_inches, Style::bare, " in"}}}}},
    ScreenFigure{vertical_figure::frequency,
                 kVerticalPanel[2].caption,
                 {{{0, 0, {Piece::value, Style::bare, " mhz"}}}}},
};

// The one row serves twice on the coil screen, inside the measure and in the notes' sentence.
// Ending::none keeps the cursor on the line, so "----->|" or " to start" can follow the number
// directly.
constexpr std::array kCoil = {
    ScreenFigure{kFeedPointCoilTurns, kFeedPointCoilHeading, {{{0, 0, {Piece::value, Style::bare}, {}, Ending::none}}}},
};

}  // namespace

// constinit makes the compiler reject any initializer that would have to run at startup, so the
// table is ready before other files' static objects are built.
constinit const std::span<const ScreenFigure> kVerticalPanelFigures = kPanel;
constinit const std::span<const ScreenFigure> kFeedPointCoilFigures = kCoil;
