// The wire designers' figure tables.
#include "designers/wire/wire_figure_tables.h"

#include <array>

#include "model/wire/length_panel.h"
#include "model/wire/loop.h"
#include "model/wire/wire_beam.h"

namespace {

// The columns follow from where dipole_sketch.cpp puts the captions: the frequency caption starts
// at column 22 and is 24 characters long, so its figure starts at 46. Moving or rewording a
// caption means changing the column here too. Feet and inches are placed separately, which keeps
// the inches at column 28 for both legs.
constexpr std::array kLengthPanel = {
    ScreenFigure{panel_figure::frequency,
                 kPanelFrequencyCaption,
                 {{{15, 46, {Piece::value, Style::templated, "####.### mhz."}}}}},
    ScreenFigure{panel_figure::a_leg,
                 kPanelALegCaption,
                 {{{17, 20, {Piece::feet, Style::templated, "### ft."}},
                   {17, 28, {Piece::inches, Style::templated, "##.# in."}}}}},
    ScreenFigure{panel_figure::b_leg,
                 kPanelBLegCaption,
                 {{{19, 20, {Piece::feet, Style::templated, "### ft."}},
                   {19, 28, {Piece::inches, Style::templated, "##.# in."}}}}},
    ScreenFigure{panel_figure::total,
                 kPanelTotalCaption,
                 {{{19, 50, {Piece::feet, Style::templated, "### ft."}},
                   {19, 62, {Piece::inches, Style::templated, "##.# in."}}}}},
};

// Here the inches share the feet's placement and follow them at the cursor, because bare feet have
// no fixed width. The starting columns again come from the captions: the leg's starts at 20 with
// 24 characters, giving 44, and the wire's at 16 with 36, giving 52.
constexpr std::array kDeltaLoop = {
    ScreenFigure{delta_figure::frequency,
                 kDeltaFrequencyCaption,
                 {{{16, 46, {Piece::value, Style::templated, "##.### mhz."}}}}},
    ScreenFigure{delta_figure::leg,
                 kDeltaLegCaption,
                 {{{18, 44, {Piece::feet, Style::bare, " ft. "}, {Piece::inches, Style::templated, "##.# in."}}}}},
    ScreenFigure{delta_figure::wire,
                 kDeltaWireCaption,
                 {{{20, 52, {Piece::feet, Style::bare, " ft. "}, {Piece::inches, Style::templated, "##.# in."}}}}},
};

// The four length captions start at column 10 and are each 43 characters long, which puts their
// figures at 53.
constexpr std::array kWireBeam = {
    ScreenFigure{wire_beam_figure::frequency,
                 kBeamFrequencyCaption,
                 {{{15, 46, {Piece::value, Style::bare, " MHZ."}}}}},
    ScreenFigure{wire_beam_figure::leg_a,
                 kBeamLegACaption,
                 {{{17, 53, {Piece::whole_feet, Style::bare, " ft. "}, {Piece::whole_inches, Style::bare, " in."}}}}},
    ScreenFigure{wire_beam_figure::leg_b,
                 kBeamLegBCaption,
                 {{{18, 53, {Piece::whole_feet, Style::bare, " ft. "}, {Piece::whole_inches, Style::bare, " in."}}}}},
    ScreenFigure{wire_beam_figure::spacing,
                 kBeamSpacingCaption,
                 {{{19, 53, {Piece::whole_feet, Style::bare, " ft. "}, {Piece::whole_inches, Style::bare, " in."}}}}},
    // One blank fewer after the director's feet.
    ScreenFigure{wire_beam_figure::director,
                 kBeamDirectorCaption,
                 {{{20, 53, {Piece::whole_feet, Style::bare, " ft."}, {Piece::whole_inches, Style::bare, " in."}}}}},
};

}  // namespace

// The spans view the arrays above, which have static storage, so they stay valid for the whole run
// and take their length from the array. constinit makes the compiler reject any initializer that
// would have to run at startup.
constinit const std::span<const ScreenFigure> kLengthPanelFigures = kLengthPanel;
constinit const std::span<const ScreenFigure> kDeltaLoopFigures = kDeltaLoop;
constinit const std::span<const ScreenFigure> kWireBeamFigures = kWireBeam;
